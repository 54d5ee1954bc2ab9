-- An assessment that a teacher has broken down by question. The list shows its title and creator as they
-- stand, so neither should hold a comma.
CREATE TABLE gap_analyses (
    id INTEGER PRIMARY KEY,
    yeargroup INTEGER NOT NULL,
    title TEXT NOT NULL,
    creator TEXT NOT NULL,
    set_on TEXT NOT NULL
);

-- Numbered from 1, without gaps. The label is what the paper calls the question.
CREATE TABLE gap_questions (
    analysis_id INTEGER NOT NULL REFERENCES gap_analyses ON DELETE CASCADE,
    number INTEGER NOT NULL CHECK (number BETWEEN 1 AND 64),
    label TEXT NOT NULL,
    objective TEXT NOT NULL,
    maximum REAL NOT NULL,
    activity1 TEXT NOT NULL DEFAULT '',
    answer1 TEXT NOT NULL DEFAULT '',
    activity2 TEXT NOT NULL DEFAULT '',
    answer2 TEXT NOT NULL DEFAULT '',
    activity3 TEXT NOT NULL DEFAULT '',
    answer3 TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (analysis_id, number)
);

-- Puts an analysis on one student's list for a subject, with what the teacher wrote to them: what went well,
-- even better if, and feed forward.
CREATE TABLE gap_reports (
    id INTEGER PRIMARY KEY,
    subject_id INTEGER NOT NULL REFERENCES subjects ON DELETE CASCADE,
    analysis_id INTEGER NOT NULL REFERENCES gap_analyses ON DELETE CASCADE,
    www1 TEXT NOT NULL DEFAULT '',
    www2 TEXT NOT NULL DEFAULT '',
    ebi1 TEXT NOT NULL DEFAULT '',
    ebi2 TEXT NOT NULL DEFAULT '',
    ff1 TEXT NOT NULL DEFAULT '',
    ff2 TEXT NOT NULL DEFAULT '',
    UNIQUE (subject_id, analysis_id)
);

-- A question with no row has no score.
CREATE TABLE gap_scores (
    report_id INTEGER NOT NULL REFERENCES gap_reports ON DELETE CASCADE,
    number INTEGER NOT NULL,
    score REAL NOT NULL,
    PRIMARY KEY (report_id, number)
);
