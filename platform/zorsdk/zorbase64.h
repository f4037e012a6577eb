#ifndef ZORBASE64_H
#define ZORBASE64_H

// Encodings of the platform's exchange values: standard base64 in which every
// "+" is carried as "%2B", as the platform stores documents and previews.

#include <string>

namespace zorstandin {

std::string Base64Encode(const std::string &bytes);
// Strict standard base64 (padding optional, no white space). Returns false on
// any other character or a stray final character; *out is then untouched.
bool Base64Decode(const std::string &text, std::string *out);

// "+" to "%2B" and back; "%2b" is accepted as well on the way back.
std::string EscapePlus(const std::string &text);
std::string UnescapePlus(const std::string &text);

} // namespace zorstandin

#endif // ZORBASE64_H
