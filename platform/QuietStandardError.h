#pragma once

// Points the standard error stream at the null device for its lifetime.
// Libraries below SDL report ordinary cases there on their own (a damaged
// picture, a machine without a sound card); the program reports nothing for
// them, so the stream is silenced while such a library is called.
class TQuietStandardError {
public:
  TQuietStandardError();
  ~TQuietStandardError();
  TQuietStandardError(const TQuietStandardError&) = delete;
  TQuietStandardError& operator=(const TQuietStandardError&) = delete;

private:
  int FSaved = -1;
};
