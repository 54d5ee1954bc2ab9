-- A painted cell of the revision schedule. Slots run through the 64 quarter hours from 7 a.m. of each day in
-- turn, from Monday. A cell with no row is plain.
CREATE TABLE schedule_cells (
    student_id INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    week INTEGER NOT NULL CHECK (week BETWEEN 1 AND 4),
    slot INTEGER NOT NULL CHECK (slot BETWEEN 1 AND 448),
    colour INTEGER NOT NULL CHECK (colour BETWEEN 2 AND 15),
    PRIMARY KEY (student_id, week, slot)
);

CREATE TABLE timetables (
    student_id INTEGER PRIMARY KEY REFERENCES students ON DELETE CASCADE,
    weeks INTEGER NOT NULL,
    periods INTEGER NOT NULL,
    weekend INTEGER NOT NULL
);

-- Lessons are numbered through the six periods of each of the seven days of Week A, and then of Week B.
-- A lesson with no row is empty.
CREATE TABLE lessons (
    student_id INTEGER NOT NULL REFERENCES timetables ON DELETE CASCADE,
    number INTEGER NOT NULL CHECK (number BETWEEN 1 AND 84),
    subject TEXT NOT NULL,
    room TEXT NOT NULL,
    colour INTEGER NOT NULL CHECK (colour BETWEEN 1 AND 16),
    PRIMARY KEY (student_id, number)
);
