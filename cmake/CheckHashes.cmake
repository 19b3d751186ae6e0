# Fails when code hashes bytes with a hash whose seed a file's author can know: std::hash (its
# seed is fixed), FNV (its offset basis and prime), a literal seed given to qHash, qHashBits or
# qHashMulti, a constant named as a seed, or a table whose hash Qt or the standard library
# makes without a seed. Keys that collide under such a hash can be computed offline, and a
# file of them makes its table quadratic.
#   cmake -DSOURCE_DIR=<src folder> -P cmake/CheckHashes.cmake
#
# The sound forms: keyedHash and KeyedHasher (core/KeyedHash.h, keyed by 128 random bits drawn
# once per process), also inside a qHash or a hasher class given to a table; and QHash or QSet
# keyed by one QString or QByteArray, which Qt hashes with its own seed, drawn at random per
# process (QHashSeed::globalSeed) unless QT_HASH_SEED is set. Qt hashes the parts of a list or a
# pair without that seed, so QHash keyed by those needs a qHash of its own over KeyedHasher;
# std::unordered_map and std::unordered_set keyed by text need a hasher of their own likewise.

cmake_minimum_required(VERSION 3.21)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckHashes: pass -DSOURCE_DIR=<src folder>")
endif()

set(_s "[ \t\r\n]*")
set(_number "(0x[0-9a-f]+|[0-9]+)[ul]*")
# A call's arguments before its last, with calls one deep among them.
set(_args "[^`{}()]*(\\([^`{}()]*\\)[^`{}()]*)*")
# Each rule: a pattern over the lower-cased text, whose ";" are read as "`", then the reason.
set(_patterns
  "std::hash${_s}<"
  "(^|[^0-9a-z_])(0xcbf29ce484222325|14695981039346656037|0x100000001b3|1099511628211|0x811c9dc5|2166136261|0x01000193|16777619)[ul]*([^0-9a-z_]|$)"
  "qhash(bits|range|rangecommutative)?${_s}\\(${_args},${_s}${_number}${_s}\\)"
  "qhashmulti(commutative)?${_s}\\(${_s}${_number}${_s},"
  "constexpr[^`=(){}]*seed[0-9a-z_]*${_s}[={]"
  "q(multi)?hash${_s}<${_s}(qstringlist|qlist${_s}<|qvector${_s}<|std::vector${_s}<|std::pair${_s}<|qpair${_s}<)"
  "qset${_s}<${_s}(qstringlist|qlist${_s}<|qvector${_s}<|std::vector${_s}<|std::pair${_s}<|qpair${_s}<)"
  "std::unordered_(map|set|multimap|multiset)${_s}<${_s}(const${_s})?(std::string|std::string_view|std::u16string|qstring|qstringview|qbytearray|qstringlist)${_s}(,${_s}[^,<>]*(<[^<>]*>)?${_s})?>"
)
set(_reasons
  "std::hash has a fixed seed"
  "an FNV constant: FNV takes no key"
  "a literal seed"
  "a literal seed"
  "a constant seed"
  "Qt hashes a list's or a pair's parts without the seed"
  "Qt hashes a list's or a pair's parts without the seed"
  "the standard hash of text has a fixed seed"
)

file(GLOB_RECURSE _files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(SORT _files)
list(LENGTH _patterns _rules)
math(EXPR _last "${_rules} - 1")
set(_faults "")
foreach(_file IN LISTS _files)
  file(READ ${SOURCE_DIR}/${_file} _text)
  string(TOLOWER "${_text}" _text)
  string(REPLACE ";" "`" _text "${_text}")
  # Comments name these forms to say why they are not used.
  string(REGEX REPLACE "//[^\n]*" "" _text "${_text}")
  foreach(_rule RANGE ${_last})
    list(GET _patterns ${_rule} _pattern)
    list(GET _reasons ${_rule} _reason)
    string(REGEX MATCHALL "${_pattern}" _found "${_text}")
    foreach(_form IN LISTS _found)
      string(REGEX REPLACE "[ \t\r\n]+" " " _form "${_form}")
      string(REGEX REPLACE "^[^a-z0-9_]+|[^a-z0-9_>)<({=,]+$" "" _form "${_form}")
      string(APPEND _faults "  ${_file}: ${_form} (${_reason})\n")
    endforeach()
  endforeach()
endforeach()

if(_faults)
  message(FATAL_ERROR "Bytes hashed under a seed a file's author can know (use keyedHash or KeyedHasher, core/KeyedHash.h):\n${_faults}")
endif()
list(LENGTH _files _count)
message(STATUS "No hash with a known seed in ${_count} files")
