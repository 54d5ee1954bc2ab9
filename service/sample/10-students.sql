-- DEMO is the sample student. Four classmates, a student of another school and a blocked account follow.
-- All share the password that ./run prints.
INSERT INTO students (id, centre, name, email, yeargroup, tutor_class, blocked, password_hash) VALUES
    (1, '12345', 'DEMO', 'demo@school.example', 10, '10RB', 0,
     '50000:M2NTWR4EJTMNCXPBKQKVLD8T:aa84172aa27b1faf3a06c3fc9f3426c99bf5edaee5a1ed2a20a000b82c9e4d3b'),
    (2, '12345', 'AMIRA', 'amira@school.example', 10, '10RB', 0,
     '50000:R5GKFJTR5YCT3NDHRFMME4ET:bd65767997fcf6653bda3460ac795e3d165bf07f792fdbd473c59adcc9475e90'),
    (3, '12345', 'BEN', 'ben@school.example', 10, '10RB', 0,
     '50000:Y62TQ4HHPKYV6GC8KLYMRYU5:9a7be13347831c0f3591117494571fe34bcb6cd703bd4af9f62b31f17470fd1b'),
    (4, '12345', 'CHLOE', 'chloe@school.example', 10, '10RB', 0,
     '50000:UWJJWPZQZ775LGX38S5VJSRF:572f6af0c6524beb16d93fa4fc59ca46d5d89b11b6bac2111008ed10ced54aa4'),
    (5, '12345', 'DEV', 'dev@school.example', 10, '10RB', 0,
     '50000:EJ9RU2L54MW9R6PENGPF4ENZ:a0f3ac13aae3c3f2cc5dfe707ebb9ad09f1d63983d67429f09d5dc02aecc5577'),
    (6, '54321', 'ERIN', 'erin@school.example', 10, '10K', 0,
     '50000:9XSDTZXRP7HB8SSVH2PNU52S:bc65f6e7264187a8f22dc9a4070f0ec847971a61973acd7da03cc67d78c163c4'),
    (7, '12345', 'BLOCKED', 'blocked@school.example', 10, '10RB', 1,
     '50000:YP8X4FBFTDC36U4ENCV94NQK:7664ab6dc2f2d17dbbb2e2498bb189d21484427efac6e554bce38686956548ae');

UPDATE students SET ks2_average = '4B', ks2_locked = 1 WHERE id = 1;

INSERT INTO blocked_addresses VALUES ('blocked@mail.example');
