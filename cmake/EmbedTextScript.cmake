# Writes SOURCE's bytes into OUTPUT as a C++ character array named SYMBOL.
file(READ "${SOURCE}" bytes HEX)
string(LENGTH "${bytes}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," chars "${bytes}")
file(WRITE "${OUTPUT}"
  "#include <string_view>\n"
  "namespace { constexpr char data[] = {${chars} '\\0'}; }\n"
  "extern const std::string_view ${SYMBOL};\n"
  "const std::string_view ${SYMBOL}{data, ${size}};\n")
