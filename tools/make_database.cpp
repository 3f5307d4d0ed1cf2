// Build step: creates the delivered database from the schema file when the
// program folder has none. An existing database is never touched.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_database SCHEMA.sql TARGET.mdb\n");
        return 2;
    }
    const std::filesystem::path target = argv[2];
    if (std::filesystem::exists(target))
        return 0;
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream sql;
    sql << in.rdbuf();
    std::filesystem::create_directories(target.parent_path());
    const std::filesystem::path temp = target.string() + ".tmp";
    std::filesystem::remove(temp);
    sqlite3* db = nullptr;
    if (sqlite3_open(temp.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "cannot create %s\n", temp.c_str());
        return 1;
    }
    char* error = nullptr;
    if (sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "schema failed: %s\n", error ? error : "?");
        sqlite3_free(error);
        sqlite3_close(db);
        std::filesystem::remove(temp);
        return 1;
    }
    sqlite3_close(db);
    std::filesystem::rename(temp, target);
    return 0;
}
