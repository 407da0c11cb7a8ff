#pragma once
// Direct access to a progress database, the way an outside tool sees it:
// tests read what a save wrote and plant files the store must cope with.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

// Every row of prefs as key → value; fails the test when the file cannot be read.
std::map<std::string, std::int64_t> storedRows(const std::filesystem::path& file);
// Runs SQL statements on the file (created when missing); fails the test on an error.
void runSql(const std::filesystem::path& file, const std::string& sql);
