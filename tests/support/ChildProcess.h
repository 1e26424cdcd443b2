#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Runs `body` in a child process and gives back what it returned. A test that
// needs permissions enforced runs its part there after giving up root, or in
// a mount namespace of its own, so the test process itself stays as it was.
std::string RunInChild(const std::function<std::string()>& body);

// For the child: gives up root for the user nobody, and makes `dir` (and what
// is in it) that user's, so the modes of its files are enforced. Returns why
// it failed, or nothing. Without root there is nothing to give up.
std::optional<std::string> BecomeNobodyOwning(const std::filesystem::path& dir);

// For the child: a mount namespace of its own in which `dir` is mounted
// read-only. Returns why it failed (not root, no namespaces), or nothing.
std::optional<std::string> MountReadOnly(const std::filesystem::path& dir);

// What a child returns when it cannot do what the test needs; the test skips.
inline constexpr const char* SkipPrefix = "skip: ";
