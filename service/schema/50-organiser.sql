CREATE TABLE homework (
    id INTEGER PRIMARY KEY,
    student_id INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    subject TEXT NOT NULL,
    task TEXT NOT NULL,
    -- Two digits each.
    due_day TEXT NOT NULL,
    due_month TEXT NOT NULL,
    -- The same day with a year, settled when it was added so that the list keeps its order.
    due_on TEXT NOT NULL,
    done INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE important_dates (
    id INTEGER PRIMARY KEY,
    student_id INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    event TEXT NOT NULL,
    -- dd/mm/yy and yy/mm/dd.
    shown_date TEXT NOT NULL,
    sort_date TEXT NOT NULL
);

-- Cells 1 to 48: eight for each half term, from autumn to summer. A cell with no row is empty.
CREATE TABLE homework_grades (
    subject_id INTEGER NOT NULL REFERENCES subjects ON DELETE CASCADE,
    yeargroup INTEGER NOT NULL,
    cell INTEGER NOT NULL CHECK (cell BETWEEN 1 AND 48),
    grade TEXT NOT NULL,
    PRIMARY KEY (subject_id, yeargroup, cell)
);

-- A website belongs to the student whose subject it hangs on. It is shared with everybody in that school and
-- year group under the subject's name.
CREATE TABLE websites (
    id INTEGER PRIMARY KEY,
    subject_id INTEGER NOT NULL REFERENCES subjects ON DELETE CASCADE,
    yeargroup INTEGER NOT NULL,
    title TEXT NOT NULL,
    address TEXT NOT NULL
);

-- For a teacher to look into. A report hides nothing by itself.
CREATE TABLE website_reports (
    website_id INTEGER NOT NULL REFERENCES websites ON DELETE CASCADE,
    student_id INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    PRIMARY KEY (website_id, student_id)
);
