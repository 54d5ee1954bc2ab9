CREATE TABLE homework (
    id INTEGER PRIMARY KEY,
    student_id INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    subject TEXT NOT NULL,
    task TEXT NOT NULL,
    -- Two digits each.
    due_day TEXT NOT NULL,
    due_month TEXT NOT NULL,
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
