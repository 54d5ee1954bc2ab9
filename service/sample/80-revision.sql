INSERT INTO revision_cards (subject_id, yeargroup, class, question, answer)
    SELECT subject_id, yeargroup, class, column2, column3 FROM (VALUES
        (101, 'What is the quadratic formula?', 'x = (−b ± √(b² − 4ac)) ÷ 2a'),
        (101, 'What is the area of a circle?', 'π × r²'),
        (101, 'What do the angles inside a hexagon add up to?', '720°, because (6 − 2) × 180 = 720'),
        (101, 'What is sin 30°?', 'One half'),
        (101, 'How do you find the gradient of a line?', 'Divide the change in y by the change in x'),
        (101, 'Write 0.00042 in standard form', '4.2 × 10⁻⁴'),
        (101, 'Factorise x² − 9', '(x − 3)(x + 3)'),
        (201, 'What is the angle in a semicircle?', 'Always 90°'),
        (301, 'Increase 80 by 15%', '80 × 1.15 = 92'),
        (401, 'What is the volume of a prism?', 'The area of its cross-section times its length'),
        (501, 'What is any number to the power 0?', '1, unless the number is 0'),
        (601, 'What is the nth term of 5, 8, 11, 14?', '3n + 2'),
        (601, 'What do the probabilities of all the outcomes add up to?', '1'),
        (102, 'What is a metaphor?', 'Describing one thing by saying that it is another'),
        (103, 'Where does respiration happen in a cell?', 'In the mitochondria'),
        (203, 'Which blood vessels carry blood away from the heart?', 'The arteries'),
        (105, 'How do you say “I went” in French?', 'Je suis allé, or je suis allée'))
    CROSS JOIN enrolments ON subject_id = column1 AND yeargroup = 10;

-- The pictures are in sample/maps.
INSERT INTO mind_maps (subject_id, yeargroup, class, title, stem, picture)
    SELECT subject_id, yeargroup, class, column2, 'maps/' || column3, x'' FROM (VALUES
        (101, 'Quadratics', 'quadratics'),
        (201, 'Circle theorems', 'circles'),
        (101, 'Trigonometry', 'trigonometry'),
        (601, 'Sequences', 'sequences'),
        (301, 'Percentages', 'percentages'),
        (101, 'Straight line graphs', 'lines'),
        (101, 'Probability', 'probability'),
        (101, 'Laws of indices', 'indices'),
        (103, 'Cells', 'cells'))
    CROSS JOIN enrolments ON subject_id = column1 AND yeargroup = 10;
