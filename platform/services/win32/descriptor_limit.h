// Whether the process may open enough files to run: MinimumFreeDescriptors free under the
// open-file limit, the soft limit raised for them where the hard one allows. False, with why
// in one line, when not.
#pragma once

const int MinimumFreeDescriptors = 16;

bool EnoughDescriptors(char* why, int whySize);
