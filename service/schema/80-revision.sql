-- Cards and mind maps are shared with the year group and class that their author was in on making them.
CREATE TABLE revision_cards (
    id INTEGER PRIMARY KEY,
    subject_id INTEGER NOT NULL REFERENCES subjects ON DELETE CASCADE,
    yeargroup INTEGER NOT NULL,
    class TEXT NOT NULL,
    question TEXT NOT NULL,
    answer TEXT NOT NULL,
    ready INTEGER GENERATED ALWAYS AS (question <> '')
);

CREATE TABLE mind_maps (
    id INTEGER PRIMARY KEY,
    subject_id INTEGER NOT NULL REFERENCES subjects ON DELETE CASCADE,
    yeargroup INTEGER NOT NULL,
    class TEXT NOT NULL,
    title TEXT NOT NULL,
    stem TEXT NOT NULL UNIQUE,
    -- A JPEG. NULL until one is uploaded, and empty for a sample map, whose picture is part of the program.
    picture BLOB,
    ready INTEGER GENERATED ALWAYS AS (picture IS NOT NULL)
);

-- What students have reported, for a teacher to look at. A card is kept as the student saw it.
CREATE TABLE card_reports (
    subject_id INTEGER NOT NULL REFERENCES subjects ON DELETE CASCADE,
    yeargroup INTEGER NOT NULL,
    question TEXT NOT NULL,
    answer TEXT NOT NULL,
    UNIQUE (subject_id, yeargroup, question, answer)
);

CREATE TABLE mind_map_reports (
    student_id INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    mind_map_id INTEGER NOT NULL REFERENCES mind_maps ON DELETE CASCADE,
    PRIMARY KEY (student_id, mind_map_id)
);
