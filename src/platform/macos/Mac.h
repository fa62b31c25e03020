#pragma once

#include "platform/Platform.h"

#import <AppKit/AppKit.h>

/// Objective-C++ with automatic reference counting. Calls come from threads without an autorelease pool of their own,
/// so each function that makes objects opens one.
namespace platform::mac {

std::unique_ptr<SecretStore> makeKeychain();
std::unique_ptr<CodeSignature> makeCodeSignature();
std::unique_ptr<Processes> makeProcesses();
std::unique_ptr<Windows> makeWindows();
std::unique_ptr<Input> makeInput();
std::unique_ptr<Desktop> makeDesktop();
std::unique_ptr<Workspace> makeWorkspace();

/// Nil for an empty path, for which NSURL would raise an exception that nothing here catches.
inline NSURL *fileURL(const QString &path)
{
    return path.isEmpty() ? nil : [NSURL fileURLWithPath:path.toNSString()];
}

/// Nil when the text is no URL. Never a repaired one: built against the macOS 14 SDK, the plain `URLWithString:`
/// percent-encodes what it can't parse, and the link would no longer be exactly the text that was given.
inline NSURL *linkURL(const QString &text)
{
    return [NSURL URLWithString:text.toNSString() encodingInvalidCharacters:NO];
}

using Completion = void (^)(NSError *);

/// Blocks until `start` has had its completion called, and throws the error that it was given. Not for the main thread.
void waitFor(void (^start)(Completion));

} // namespace platform::mac
