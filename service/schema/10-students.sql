CREATE TABLE students (
    id INTEGER PRIMARY KEY,
    centre TEXT NOT NULL,
    name TEXT NOT NULL,
    email TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password_hash TEXT NOT NULL,
    -- Of a mailed password that has not been used yet.
    fresh_password_hash TEXT NOT NULL DEFAULT '',
    blocked INTEGER NOT NULL DEFAULT 0,
    -- 0 until the student sets it.
    yeargroup INTEGER NOT NULL DEFAULT 0,
    tutor_class TEXT NOT NULL DEFAULT '',
    ks2_average TEXT NOT NULL DEFAULT '',
    ks2_locked INTEGER NOT NULL DEFAULT 0,
    UNIQUE (centre, name)
);

CREATE TABLE sign_ins (
    token_digest TEXT PRIMARY KEY,
    student_id INTEGER NOT NULL REFERENCES students ON DELETE CASCADE
);

CREATE TABLE blocked_addresses (
    email TEXT PRIMARY KEY COLLATE NOCASE
);
