#!/usr/bin/env python3
"""Writes framework/data/record_properties.h: one interface per field name of the game-data
schemas (IRecordProperty + the name with its first letter in capitals), with the getter and setter
of that field, and per record type the bundle of the interfaces of its fields.

The schemas are those of scripts/make_gde_data.py. Run after changing them:
    scripts/make_record_properties.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_gde_data import ROOT, SCHEMAS  # noqa: E402

OUT_PATH = os.path.join(ROOT, "framework", "data", "record_properties.h")
SCALARS = {
    "bool": ("bool", "bool"),
    "int": ("int", "int"),
    "float": ("float", "float"),
    "string": ("const std::string&", "const std::string&"),
    "color": ("engine::Color", "engine::Color"),
}


def record_type(schema):
    return schema + "Record"


def capitalised(name):
    return name[0].upper() + name[1:]


def members(field, kind):
    """The interface's pure virtual members for one field of `kind`."""
    cap = capitalised(field)
    if kind in SCALARS:
        getter, setter = SCALARS[kind]
        return ["virtual %s Get%s() const = 0;" % (getter, cap), "virtual void Set%s(%s value) = 0;" % (cap, setter)]
    if kind.endswith("[]"):
        element = kind[:-2]
        held = "std::string" if element == "string" else "std::shared_ptr<%s>" % record_type(element)
        # Lists are changed in place; Set_<list> saves the list as it is.
        return ["virtual std::vector<%s>& Get%s() = 0;" % (held, cap), "virtual void Set_%s() = 0;" % field]
    held = "std::shared_ptr<%s>" % record_type(kind)
    return ["virtual const %s& Get%s() const = 0;" % (held, cap), "virtual void Set%s(%s value) = 0;" % (cap, held)]


def main():
    kinds = {}
    for schema, fields in SCHEMAS.items():
        for field, kind in fields:
            if kinds.setdefault(field, kind) != kind:
                sys.exit("field %s is %s in one schema and %s in %s" % (field, kinds[field], kind, schema))

    lines = [
        "#pragma once",
        "// One-field views of records, through which generic code (the unlock panels and offers) reads and",
        "// writes the same field of records of different schemas: one interface per field name of the",
        "// game-data schemas, and per record type the bundle of the interfaces of its fields. Setters save",
        "// like the records' own. Written by scripts/make_record_properties.py from the schemas of",
        "// scripts/make_gde_data.py; edit those scripts.",
        "#include <memory>",
        "#include <string>",
        "#include <vector>",
        "",
        '#include "engine/math/color.h"',
        "",
    ]
    lines += ["class %s;" % record_type(schema) for schema in SCHEMAS]
    for field in sorted(kinds, key=lambda f: (f.lower(), f)):
        cap = capitalised(field)
        lines += ["", "class IRecordProperty%s {" % cap, "public:",
                  "    virtual ~IRecordProperty%s() = default;" % cap]
        lines += ["    " + m for m in members(field, kinds[field])]
        lines.append("};")
    for schema, fields in SCHEMAS.items():
        bases = ",\n".join("      public IRecordProperty%s" % capitalised(f) for f, _ in fields)
        lines += ["", "// The fields of schema \"%s\"." % schema,
                  "class %sProperties\n    :%s {};" % (record_type(schema), bases[5:])]
    with open(OUT_PATH, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    print("wrote %d interfaces to %s" % (len(kinds), os.path.relpath(OUT_PATH, ROOT)))


if __name__ == "__main__":
    main()
