#include "platform/macos/Mac.h"

#include <QScopeGuard>

#import <Security/Security.h>

namespace platform::mac {

namespace {

class StaticCode : public CodeSignature {
public:
    bool isSignedBy(const QString &bundle, const Publisher &publisher) const override
    {
        @autoreleasepool {
            NSURL *url = fileURL(bundle);
            SecStaticCodeRef code = nullptr;
            if (!url || SecStaticCodeCreateWithPath((__bridge CFURLRef)url, kSecCSDefaultFlags, &code) != errSecSuccess
                || !code)
                return false;
            const auto releaseCode = qScopeGuard([code] { CFRelease(code); });

            // A null requirement would accept any valid signature.
            NSString *text = publisher.requirement().toNSString();
            SecRequirementRef requirement = nullptr;
            if (SecRequirementCreateWithString((__bridge CFStringRef)text, kSecCSDefaultFlags, &requirement)
                    != errSecSuccess
                || !requirement)
                return false;
            const auto releaseRequirement = qScopeGuard([requirement] { CFRelease(requirement); });

            const SecCSFlags flags = kSecCSCheckAllArchitectures | kSecCSCheckNestedCode | kSecCSStrictValidate;
            return SecStaticCodeCheckValidity(code, flags, requirement) == errSecSuccess;
        }
    }
};

} // namespace

std::unique_ptr<CodeSignature> makeCodeSignature()
{
    return std::make_unique<StaticCode>();
}

} // namespace platform::mac
