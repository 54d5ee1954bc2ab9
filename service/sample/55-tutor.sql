INSERT INTO tutor_records VALUES
    (1, '96.4', '2', '1', '0', '0', '0', 'STUDY ENGINEERING AND DESIGN BRIDGES.'),
    (2, '99.1', '0', '0', '0', '0', '0', 'BECOME A VET.');

INSERT INTO house_feeds VALUES
    ('12345', '10RB', 'Rowan House leads by 42 points! Netball trials are on Thursday, and the cake sale is on Friday at break.'),
    ('12345', '', 'Welcome back! Ask your tutor how to earn points for your house.');

INSERT INTO facts VALUES
    ('An octopus has three hearts, and its blood is blue.'),
    ('Venus takes longer to spin round once than to travel round the Sun.'),
    ('Sharks have been around for longer than trees.'),
    ('Cleopatra lived closer in time to the Moon landings than to the building of the Great Pyramid.'),
    ('Among just 23 people, it is more likely than not that two share a birthday.'),
    ('Light from the Sun takes about 8 minutes and 20 seconds to reach you.'),
    ('To a botanist, a banana is a berry and a strawberry is not.'),
    ('Students were being taught at Oxford before the Aztec Empire began.'),
    ('Wombats have cube-shaped droppings.'),
    ('A well-shuffled pack of cards is almost certainly in an order that no pack has ever been in before.');

INSERT INTO activities VALUES (1, 1), (1, 8), (1, 12), (1, 15), (2, 2), (2, 17);

INSERT INTO triumphs (student_id, added_on, text)
    SELECT column1, date('now', -column2 || ' days'), column3 FROM (VALUES
        (1, 3, 'Scored the winning goal in the house final'),
        (1, 11, 'Silver certificate in the maths challenge'),
        (1, 24, 'Played my first solo at the school concert, and only my knees were shaking'),
        (1, 40, 'Raised £85 on the sponsored swim'),
        (1, 58, 'Finished a whole book in French'),
        (1, 75, 'Showed new families round on open evening'),
        (1, 96, 'Got my robot through the maze'),
        (2, 8, 'Won my first debate'));

-- DEV takes sixteen subjects, which is more than a page of the performance overview.
INSERT INTO subjects (id, student_id, name) VALUES
    (510, 5, 'CHEMISTRY'), (511, 5, 'GEOGRAPHY'), (512, 5, 'COMPUTING'), (513, 5, 'DRAMA'), (514, 5, 'SPANISH'),
    (515, 5, 'LATIN'), (516, 5, 'STATISTICS');

INSERT INTO enrolments (subject_id, yeargroup, class)
    SELECT id, 10, '10' || substr(name, 1, 2) FROM subjects WHERE id BETWEEN 510 AND 516 ORDER BY id;
