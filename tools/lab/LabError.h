#pragma once
#include <stdexcept>
#include <string>

#include "app/Quoted.h"

// A bad argument or input file: the lab prints the message as one line on
// stderr and exits with status 2.
class TLabError : public std::runtime_error {
public:
  explicit TLabError(const std::string& Message) : std::runtime_error(Message) {}
};
