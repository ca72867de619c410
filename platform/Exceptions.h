// The exception classes the program raises and catches, named as on the
// original platform. One root (Exception) carrying an ANSI message.
#pragma once

#include <exception>
#include <string>

#include "platform/Object.h"

// Root of the exception classes, also derived from std::exception so that a handler for the
// standard type catches it and reads the message through what().
class Exception : public TObject, public std::exception {
  Q_CLASS(Exception, TObject)
 public:
  Exception() = default;
  explicit Exception(std::string message) : Message(std::move(message)) {}
  // Only the std::exception part and the message are copied; the TObject part of the copy is built
  // afresh.
  Exception(const Exception& other) : TObject(), std::exception(other), Message(other.Message) {}
  // The pointer belongs to Message: it is valid while the exception lives and Message is
  // unchanged.
  const char* what() const noexcept override { return Message.c_str(); }
  std::string Message;  // ANSI (Windows-1252)
};

// Defines a complete class, closing semicolon included, so uses need none. Parent must already be
// defined and have a constructor taking a std::string, since the message is handed up to it.
#define Q_EXCEPTION(Name, Parent)                                  \
  class Name : public Parent {                                     \
    Q_CLASS(Name, Parent)                                          \
   public:                                                         \
    Name() = default;                                              \
    explicit Name(std::string message) : Parent(std::move(message)) {} \
  };

// Silent exception: stops an operation without a message.
Q_EXCEPTION(EAbort, Exception)
Q_EXCEPTION(EConvertError, Exception)
Q_EXCEPTION(EListError, Exception)
Q_EXCEPTION(EStringListError, EListError)
Q_EXCEPTION(EIntError, Exception)
Q_EXCEPTION(ERangeError, EIntError)
Q_EXCEPTION(EMathError, Exception)
Q_EXCEPTION(EInvalidCast, Exception)
Q_EXCEPTION(EInvalidOperation, Exception)
Q_EXCEPTION(EInvalidPointer, Exception)
Q_EXCEPTION(EOutOfMemory, Exception)
Q_EXCEPTION(EStreamError, Exception)
Q_EXCEPTION(EReadError, EStreamError)
Q_EXCEPTION(EWriteError, EStreamError)
Q_EXCEPTION(EFilerError, EStreamError)
Q_EXCEPTION(EFOpenError, EStreamError)
Q_EXCEPTION(EFCreateError, EStreamError)
Q_EXCEPTION(EInOutError, Exception)
Q_EXCEPTION(EOSError, Exception)
Q_EXCEPTION(ENotImplemented, Exception)
