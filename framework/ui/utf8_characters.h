#pragma once
#include <string>
#include <vector>

// The characters of a UTF-8 text, each as its own byte string, so that texts are cut and typed by
// character and never inside one. A broken byte counts as a character of its own.
std::vector<std::string> Utf8Characters(const std::string& text);
