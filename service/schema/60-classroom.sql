-- The classes that each student is in this year, the tutor group among them.
CREATE VIEW class_members AS
    SELECT students.id AS student_id, centre, yeargroup, subject_list.name AS subject, class
    FROM students JOIN subject_list USING (yeargroup) WHERE student_id = students.id
    UNION ALL
    SELECT id, centre, yeargroup, 'TUTOR', tutor_class FROM students;

-- A class gets its row when something first happens in it.
CREATE TABLE classes (
    id INTEGER PRIMARY KEY,
    centre TEXT NOT NULL,
    yeargroup INTEGER NOT NULL,
    subject TEXT NOT NULL,
    class TEXT NOT NULL,
    UNIQUE (centre, yeargroup, subject, class)
);

CREATE VIEW class_lists AS
    SELECT classes.id AS class_id, student_id, subject
    FROM classes JOIN class_members USING (centre, yeargroup, subject, class);

CREATE TABLE pad_answers (
    id INTEGER PRIMARY KEY,
    class_id INTEGER NOT NULL REFERENCES classes ON DELETE CASCADE,
    student_id INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    pad TEXT NOT NULL CHECK (pad IN ('letter', 'comment')),
    answer TEXT NOT NULL,
    sent_at TEXT NOT NULL DEFAULT (datetime('now'))
);

CREATE TABLE races (
    id INTEGER PRIMARY KEY,
    class_id INTEGER NOT NULL REFERENCES classes ON DELETE CASCADE,
    -- In milliseconds since 1970.
    starts_at INTEGER NOT NULL,
    winner_id INTEGER REFERENCES students ON DELETE CASCADE
);

-- The race that each student last waited for.
CREATE TABLE racers (
    student_id INTEGER PRIMARY KEY REFERENCES students ON DELETE CASCADE,
    race_id INTEGER NOT NULL REFERENCES races ON DELETE CASCADE,
    pressed INTEGER NOT NULL DEFAULT 0
);

-- The app shows the titles of quizzes, skills tests and forums, and a forum's creator, as they stand, so none
-- of them should hold a comma.
CREATE TABLE quizzes (
    id INTEGER PRIMARY KEY,
    class_id INTEGER NOT NULL REFERENCES classes ON DELETE CASCADE,
    title TEXT NOT NULL
);

-- Numbered from 1, without gaps.
CREATE TABLE quiz_cards (
    quiz_id INTEGER NOT NULL REFERENCES quizzes ON DELETE CASCADE,
    number INTEGER NOT NULL,
    question TEXT NOT NULL,
    right_answer TEXT NOT NULL,
    wrong1 TEXT NOT NULL,
    wrong2 TEXT NOT NULL,
    wrong3 TEXT NOT NULL,
    PRIMARY KEY (quiz_id, number)
);

-- A student's latest answer to a card, in the capitals that the app showed it in.
CREATE TABLE quiz_answers (
    student_id INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    quiz_id INTEGER NOT NULL REFERENCES quizzes ON DELETE CASCADE,
    number INTEGER NOT NULL,
    answer TEXT NOT NULL,
    is_right INTEGER NOT NULL,
    PRIMARY KEY (student_id, quiz_id, number)
);

CREATE TABLE skills_tests (
    id INTEGER PRIMARY KEY,
    class_id INTEGER NOT NULL REFERENCES classes ON DELETE CASCADE,
    title TEXT NOT NULL
);

-- Numbered from 1, without gaps.
CREATE TABLE skills (
    test_id INTEGER NOT NULL REFERENCES skills_tests ON DELETE CASCADE,
    number INTEGER NOT NULL CHECK (number BETWEEN 1 AND 8),
    text TEXT NOT NULL,
    PRIMARY KEY (test_id, number)
);

-- 0 is no mark, as is no row. 1 to 3 are red, amber and green.
CREATE TABLE skill_marks (
    student_id INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    test_id INTEGER NOT NULL REFERENCES skills_tests ON DELETE CASCADE,
    number INTEGER NOT NULL,
    mark INTEGER NOT NULL CHECK (mark BETWEEN 0 AND 3),
    PRIMARY KEY (student_id, test_id, number)
);

CREATE TABLE forums (
    id INTEGER PRIMARY KEY,
    class_id INTEGER NOT NULL REFERENCES classes ON DELETE CASCADE,
    title TEXT NOT NULL,
    creator TEXT NOT NULL,
    question TEXT NOT NULL
);

CREATE TABLE forum_posts (
    id INTEGER PRIMARY KEY,
    forum_id INTEGER NOT NULL REFERENCES forums ON DELETE CASCADE,
    student_id INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    text TEXT NOT NULL
);
