-- When each sign-in was last used, in seconds since 1970, so that one left unused ends.
ALTER TABLE sign_ins ADD COLUMN used_at INTEGER NOT NULL DEFAULT 0;
