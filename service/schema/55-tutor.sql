-- The student's own entries, kept as typed. A student who has saved none has no row.
CREATE TABLE tutor_records (
    student_id INTEGER PRIMARY KEY REFERENCES students ON DELETE CASCADE,
    attendance TEXT NOT NULL,
    sanction1 TEXT NOT NULL,
    sanction2 TEXT NOT NULL,
    sanction3 TEXT NOT NULL,
    sanction4 TEXT NOT NULL,
    sanction5 TEXT NOT NULL,
    ambitions TEXT NOT NULL
);

-- The feed with no class is for the centre's tutor groups that have none of their own.
CREATE TABLE house_feeds (
    centre TEXT NOT NULL,
    class TEXT NOT NULL,
    text TEXT NOT NULL,
    PRIMARY KEY (centre, class)
);

CREATE TABLE facts (
    text TEXT NOT NULL
);

-- A row for each activity that the student has ticked. The app knows their names.
CREATE TABLE activities (
    student_id INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    activity INTEGER NOT NULL CHECK (activity BETWEEN 1 AND 20),
    PRIMARY KEY (student_id, activity)
);

CREATE TABLE triumphs (
    id INTEGER PRIMARY KEY,
    student_id INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    added_on TEXT NOT NULL DEFAULT (date('now', 'localtime')),
    text TEXT NOT NULL
);
