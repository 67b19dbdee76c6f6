#pragma once

#include <string>

namespace quorrin {

class TForm1;

// Whether the photo is on the photo server. Only a partner with TestPhotoServer on asks;
// otherwise every photo counts as present without a word to the server, so only restores can
// follow. The answer is the one the server would give for the file's modification time (MDTM in
// its AAA/BB folder), taken from one listing of that folder per run wherever a listing can tell.
// An unreachable server has nothing on it; the failure is never reported.
bool PhotoOnServer(TForm1& form, const std::string& name);

}  // namespace quorrin
