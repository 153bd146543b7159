#pragma once
// The fixed table of user-interface images: every image ID with the file that holds its picture.
// The resource pool registers it at start-up; the image generator and the tests walk it too, so
// the table lives in a library of its own that needs nothing else.

#include <functional>
#include <string>

namespace ImageRegistry {

// Paths the pool itself opens, relative to the data folder (the working directory).
inline constexpr const char* kFailSafeImagePath = ".//FailSafeImage//blobtest.png";
inline constexpr const char* kCursorImagePath = ".//FailSafeImage//cursor.png";
inline constexpr const char* kSplashLeftPath = ".//VX4Images//LNZ//LNZSplash//LnZSplash_Left.png";
inline constexpr const char* kSplashRightPath = ".//VX4Images//LNZ//LNZSplash//LnZSplash_Right.png";

inline constexpr int kHighestImageID = 11953;
inline constexpr int kRegisteredImageCount = 11436;
// A formatted set path and its terminating zero must fit in this many bytes.
inline constexpr int kMaxImagePathBytes = 255;

// Receives the registration calls in start-up order.
class IRegistrationSink {
public:
    virtual ~IRegistrationSink() = default;
    virtual void RegisterImage(const char* path, int id) = 0;
    virtual void RegisterImageSet(const char* pattern, int count, int baseID, bool reverse) = 0;
};

// IDs 0-3: the splash image of the given bay, the two progress images and the fail-safe picture.
void RegisterStartupImages(IRegistrationSink& sink, int bayNumber);

// Every other single image and numbered set, in the fixed start-up order.
void RegisterRemainingImages(IRegistrationSink& sink);

// True when the pattern holds exactly one integer conversion ("%d", "%.4d", "%.d", ...) and no
// other conversion, so that formatting it with one int can read nothing else.
bool IsSafeImageSetPattern(const std::string& pattern);

// Formats frame `frame` of a set pattern. False (and `out` empty) when the pattern is not a safe
// set pattern or the result does not fit in kMaxImagePathBytes with its terminating zero.
bool FormatImageSetPath(const std::string& pattern, int frame, std::string& out);

// Walks the complete registry as the pool holds it after start-up: one call per registered ID in
// ascending ID order, with the path that the first registration of the ID gave it. Bay 0 decides
// the path of image 0.
void ForEachRegisteredImage(const std::function<void(int id, const std::string& path)>& visit,
                            int bayNumber = 0);

// A registry path as a file below the data folder: leading "./" dropped and repeated slashes
// folded, so ".//Images//a//b.png" and "Images//a//b.png" both give "Images/a/b.png".
std::string NormalisePath(const std::string& path);

}  // namespace ImageRegistry
