#pragma once

#include <functional>
#include <string>

#include "game_files.h"
#include "problem_list.h"

// Whether a picture path named in a row exists and loads: "" when it does, otherwise what is
// wrong. Given by the caller, which decodes each picture once.
using PictureCheck = std::function<std::string(const std::string& relativePath)>;

// Reads one question file with the game's own reader and row pattern and reports every row
// the game would skip or misread, ids that are missing or in the wrong file, answers outside
// the choices, text the game would cut or cannot show, and pictures that do not load. The
// working folder is the game folder.
void CheckQuestionFile(const QuestionFileInfo& questions, const PictureCheck& checkPicture,
                       ProblemList& problems);
