# A theme's files in each tier that knows of it are numbered by the theme: its descriptor in data, its species
# in animals and its map type in play. The build finds them, refuses numbers that do not run from 0 alike in
# every tier, and writes for each tier a header that lists its own, so that a new theme is files of its own.

# Sets `result` to the numbers n of the files FOLDER/PREFIXTn.EXTENSION below the current directory, in order,
# and stops the configuration when they do not run from 0 without a gap.
function(theme_numbers result folder prefix extension)
    file(GLOB files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}/${folder}"
        "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${prefix}T*.${extension}")
    set(numbers "")
    foreach(file IN LISTS files)
        if(file MATCHES "^${prefix}T([0-9]+)\\.${extension}$")
            list(APPEND numbers ${CMAKE_MATCH_1})
        endif()
    endforeach()
    list(SORT numbers COMPARE NATURAL)
    list(LENGTH numbers count)
    set(expected "")
    if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(number RANGE ${last})
            list(APPEND expected ${number})
        endforeach()
    endif()
    if(count EQUAL 0 OR NOT numbers STREQUAL expected)
        list(JOIN numbers ", " found)
        message(FATAL_ERROR "The themes' ${folder}/${prefix}T<n>.${extension} are numbered '${found}': "
            "they must run 0, 1, 2 and on, without a gap.")
    endif()
    set(${result} ${numbers} PARENT_SCOPE)
endfunction()

# Sets `result` to one line for each theme, TEMPLATE with @n@ as the theme's number, joined by newlines.
function(theme_lines result template)
    set(lines "")
    foreach(n IN LISTS ARGN)
        string(CONFIGURE "${template}" line @ONLY)
        if(NOT lines STREQUAL "")
            string(APPEND lines "\n")
        endif()
        string(APPEND lines "${line}")
    endforeach()
    set(${result} "${lines}" PARENT_SCOPE)
endfunction()

# Writes the header NAME into the folder of the generated headers of TARGET, which sees them from then on. Its
# first lines say that the build writes it and from which files, FOLDER/PREFIXT0.EXTENSION to the last theme's;
# it is only rewritten when it changes.
function(write_theme_header target name folder prefix extension body)
    math(EXPR last "${theme_count} - 1")
    set(from "${folder}/${prefix}T0.${extension} to ${prefix}T${last}.${extension}")
    set(generated "${CMAKE_CURRENT_BINARY_DIR}/generated/${target}")
    string(CONCAT content "// Written by the build from the files that are there, which a theme adds:\n"
        "// ${from}.\n#pragma once\n\n${body}\n")
    file(CONFIGURE OUTPUT "${generated}/${name}" CONTENT "${content}" @ONLY)
    target_include_directories(${target} PUBLIC "${generated}")
endfunction()

# Writes FOLDER/TYPEList.h for TARGET: the function getTYPETn of each theme n, which returns its TYPE and stands
# in its OWNER's own file, and the table of them by theme, TABLE, which READER reads.
function(write_getter_list target folder type table reader owner)
    theme_lines(declarations "const ${type}& get${type}T@n@();" ${ARGN})
    theme_lines(entries "    get${type}T@n@," ${ARGN})
    string(CONCAT body "struct ${type};\n\n// Each in the ${owner}'s own file.\n${declarations}\n\n"
        "// By theme, as ${reader} reads them.\n// clang-format off\n"
        "inline constexpr const ${type}& (*${table}[])() = {\n${entries}\n};\n// clang-format on")
    write_theme_header(${target} ${folder}/${type}List.h ${folder} ${type} cpp "${body}")
endfunction()

# Writes each tier's list of its themes' own files: the count of themes, the descriptors, the species and the
# map types.
function(write_theme_lists)
    theme_numbers(descriptors data ThemeDescriptor cpp)
    theme_numbers(species animals Species cpp)
    theme_numbers(maps play MapLayer h)
    list(LENGTH descriptors count)
    list(LENGTH species species_count)
    list(LENGTH maps map_count)
    if(NOT count EQUAL species_count OR NOT count EQUAL map_count)
        message(FATAL_ERROR "Each theme has a descriptor (data/ThemeDescriptorT<n>.cpp), a species "
            "(animals/SpeciesT<n>.cpp) and a map type (play/MapLayerT<n>.h): found ${count} descriptors, "
            "${species_count} species and ${map_count} map types.")
    endif()
    set(theme_count ${count})

    write_theme_header(game_data data/ThemeCount.h data ThemeDescriptor cpp
        "inline constexpr int kThemeCount = ${count};")

    write_getter_list(game_data data ThemeDescriptor kThemeDescriptors getThemeDescriptor theme ${descriptors})
    write_getter_list(game_animals animals Species kSpeciesOfThemes findSpeciesOfTheme animal ${species})

    # In the order in which the format sorts them, where 10 comes before 2.
    set(in_name_order ${maps})
    list(SORT in_name_order)
    theme_lines(includes "#include \"play/MapLayerT@n@.h\"" ${in_name_order})
    theme_lines(entries "    []() -> MapLayer* { return MapLayerT@n@::create(); }," ${maps})
    string(CONCAT body "${includes}\n\n// By theme, as MapLayer::createForTheme makes them.\n// clang-format off\n"
        "inline constexpr MapLayer* (*kMapTypes[])() = {\n${entries}\n};\n// clang-format on")
    write_theme_header(game_play play/MapTypeList.h play MapLayer h "${body}")
endfunction()
