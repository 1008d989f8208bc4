#pragma once

// How the questions ask: at the basic level each question names the values it is worked out from;
// at the harder one it does not, and the learner reads them off the variables and the grid.
enum class QuestionLevel { Basic = 1, Harder = 2 };
