-- One student's subject, across all years. What the student keeps about it hangs on its id, and so survives a
-- new name. Every student has one named TUTOR, with no enrolments, for what belongs to the tutor group.
CREATE TABLE subjects (
    id INTEGER PRIMARY KEY,
    student_id INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    name TEXT NOT NULL,
    UNIQUE (student_id, name)
);

-- Puts a subject on the student's list for one year group. The list is in the order of the ids.
CREATE TABLE enrolments (
    id INTEGER PRIMARY KEY,
    subject_id INTEGER NOT NULL REFERENCES subjects ON DELETE CASCADE,
    yeargroup INTEGER NOT NULL,
    class TEXT NOT NULL,
    UNIQUE (subject_id, yeargroup)
);

CREATE VIEW subject_list AS
    SELECT enrolments.id AS position, subject_id, student_id, yeargroup, name, class
    FROM enrolments JOIN subjects ON subjects.id = subject_id;

-- Boxes 1 to 6 are the half terms from autumn to summer, and box 7 is the year's target.
-- A box with no row is empty and open. Only a teacher locks a box.
CREATE TABLE grades (
    subject_id INTEGER NOT NULL REFERENCES subjects ON DELETE CASCADE,
    yeargroup INTEGER NOT NULL,
    box INTEGER NOT NULL CHECK (box BETWEEN 1 AND 7),
    grade TEXT NOT NULL,
    locked INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (subject_id, yeargroup, box)
);

CREATE TABLE targets (
    id INTEGER PRIMARY KEY,
    subject_id INTEGER NOT NULL REFERENCES subjects ON DELETE CASCADE,
    set_on TEXT NOT NULL DEFAULT (date('now', 'localtime')),
    text TEXT NOT NULL,
    -- 0 for the student, or a teacher's number.
    set_by INTEGER NOT NULL DEFAULT 0,
    achieved INTEGER NOT NULL DEFAULT 0
);
