-- Ten maths assessments, sat by the sample student and the four classmates. Each takes a run of the questions
-- below: the mock exam all forty, and a topic test the five on its topic.
CREATE TEMP TABLE maths_papers AS
    SELECT column1 AS id, column2 AS title, column3 AS creator, column4 AS age, column5 AS first, column6 AS last
    FROM (VALUES
        (1, 'Year 10 mock exam', 'Mrs Okafor', 3, 1, 40),
        (2, 'Probability and statistics', 'Mrs Okafor', 12, 36, 40),
        (3, 'Trigonometry', 'Mr Hughes', 24, 31, 35),
        (4, 'Angles and area', 'Mr Hughes', 36, 26, 30),
        (5, 'Graphs and sequences', 'Mrs Okafor', 48, 21, 25),
        (6, 'Half-term check', 'Mrs Okafor', 60, 1, 20),
        (7, 'Quadratics', 'Mrs Okafor', 72, 16, 20),
        (8, 'Equations and formulae', 'Mrs Okafor', 84, 11, 15),
        (9, 'Ratio and percentages', 'Mr Hughes', 96, 6, 10),
        (10, 'Number', 'Mr Hughes', 108, 1, 5));

CREATE TEMP TABLE maths_questions AS
    SELECT column1 AS number, column2 AS maximum, column3 AS objective, column4 AS activity, column5 AS answer
    FROM (VALUES
        (1, 2, 'Write a number as a product of its prime factors', 'Write 84 as a product of primes.', '2² × 3 × 7'),
        (2, 3, 'Add and subtract mixed numbers', 'Work out 2⅓ + 1¾.', '4 and 1/12'),
        (3, 2, 'Convert to and from standard form', 'Write 0.00052 in standard form.', '5.2 × 10⁻⁴'),
        (4, 2, 'Estimate by rounding to one significant figure', '', ''),
        (5, 3, 'Simplify surds', 'Simplify √72.', '6√2'),
        (6, 3, 'Share an amount in a given ratio', 'Share £56 in the ratio 3 : 5.', '£21 and £35'),
        (7, 2, 'Find a percentage of an amount', '', ''),
        (8, 4, 'Work out compound interest', '£500 earns 4% a year. What is it worth after 2 years?', '£540.80'),
        (9, 3, 'Undo a percentage change', 'A coat costs £48 after 20% off. What did it cost before?', '£60'),
        (10, 3, 'Calculate with speed, distance and time', '', ''),
        (11, 2, 'Expand and simplify brackets', 'Expand and simplify 3(x + 4) − 2(x − 1).', 'x + 14'),
        (12, 3, 'Solve equations with the unknown on both sides', 'Solve 5x − 3 = 2x + 18.', 'x = 7'),
        (13, 3, 'Change the subject of a formula', 'Make t the subject of v = u + at.', 't = (v − u) ÷ a'),
        (14, 2, 'Show an inequality on a number line', '', ''),
        (15, 4, 'Solve simultaneous equations', 'Solve 2x + y = 11 and x − y = 1.', 'x = 4, y = 3'),
        (16, 2, 'Expand a pair of brackets', 'Expand (x + 5)(x − 2).', 'x² + 3x − 10'),
        (17, 3, 'Solve a quadratic by factorising', 'Solve x² + 7x + 12 = 0.', 'x = −3 or x = −4'),
        (18, 2, 'Recognise a difference of two squares', '', ''),
        (19, 4, 'Use the quadratic formula', 'Solve x² + 4x − 1 = 0, to 2 decimal places.', 'x = 0.24 or x = −4.24'),
        (20, 3, 'Complete the square', 'Write x² + 6x + 2 in the form (x + a)² + b.', '(x + 3)² − 7'),
        (21, 2, 'Find the nth term of a linear sequence', 'Find the nth term of 5, 8, 11, 14.', '3n + 2'),
        (22, 2, 'Find the gradient between two points', 'Find the gradient from (1, 2) to (4, 11).', '3'),
        (23, 3, 'Find the equation of a parallel line', '', ''),
        (24, 4, 'Plot a quadratic graph and read off its roots', '', ''),
        (25, 3, 'Interpret a distance-time graph', '', ''),
        (26, 3, 'Use angles in parallel lines, giving reasons', '', ''),
        (27, 3, 'Find the angles of a regular polygon', 'Find an interior angle of a regular octagon.', '135°'),
        (28, 4, 'Find the area of a sector', 'Find the area of a 90° sector of radius 6 cm.', '9π cm²'),
        (29, 5, 'Find the volume of a compound solid', '', ''),
        (30, 4, 'Apply the circle theorems', '', ''),
        (31, 3, 'Use Pythagoras’ theorem', 'The shorter sides are 5 cm and 12 cm. Find the hypotenuse.', '13 cm'),
        (32, 3, 'Find a side of a right-angled triangle', 'The hypotenuse is 10 cm. Find the side opposite 30°.', '5 cm'),
        (33, 3, 'Find an angle of a right-angled triangle', 'Find x if tan x = 0.75.', '36.9°'),
        (34, 1, 'Recall exact trigonometric values', 'Write down cos 60°.', '½'),
        (35, 5, 'Solve a problem with bearings', '', ''),
        (36, 2, 'Find an expected number of outcomes', 'A fair dice is rolled 90 times. How many sixes do you expect?', '15'),
        (37, 4, 'Use a tree diagram', 'A fair coin is spun twice. Find the chance of at least one head.', '¾'),
        (38, 3, 'Complete a Venn diagram', '', ''),
        (39, 4, 'Estimate the mean of grouped data', '', ''),
        (40, 3, 'Compare two box plots', '', ''));

INSERT INTO gap_analyses SELECT id, 10, title, creator, date('now', -age || ' days') FROM maths_papers;

-- The questions are labelled in pairs: 1a, 1b, 2a and so on.
INSERT INTO gap_questions (analysis_id, number, label, objective, maximum, activity1, answer1)
    SELECT id, number - first + 1, ((number - first) / 2 + 1) || char(97 + (number - first) % 2), objective,
           maximum, activity, answer
    FROM maths_papers JOIN maths_questions ON number BETWEEN first AND last;

UPDATE gap_questions SET
    activity2 = 'Write 360 as a product of primes.', answer2 = '2³ × 3² × 5',
    activity3 = 'Use your two answers to find the highest common factor of 84 and 360.', answer3 = '2² × 3 = 12'
    WHERE objective LIKE '%prime factors';

UPDATE gap_questions SET activity2 = 'Find x if sin x = 0.4.', answer2 = '23.6°'
    WHERE objective LIKE 'Find an angle of%';

INSERT INTO gap_reports (subject_id, analysis_id, www1, www2, ebi1, ebi2, ff1, ff2)
    SELECT subjects.id, maths_papers.id,
           'You set out your working clearly, which earned you method marks.',
           'You attempted every question.',
           'You checked each answer against the question before moving on.',
           'You gave units, and rounded only at the very end.',
           'Try the activities for each question where you scored under half.',
           'Bring anything you are still unsure of to Thursday’s maths club.'
    FROM subjects, maths_papers WHERE name = 'MATHS' AND student_id <= 5;

-- A spread of scores that differs from student to student, and one half mark.
INSERT INTO gap_scores
    SELECT id, number, max(0, maximum - max(0, (number * number + 3 * analysis_id + subject_id / 100 * number) % 7 - 3))
    FROM gap_reports JOIN gap_questions USING (analysis_id);

UPDATE gap_scores SET score = 2.5
    WHERE number = 8 AND report_id IN (SELECT id FROM gap_reports WHERE analysis_id = 1);
