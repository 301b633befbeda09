#!/usr/bin/env python3
"""Checks report JSON files against the report's JSON Schema.

Usage: check_report_json.py SCHEMA FILE...

Prints each file's first problems, FILE: PATH: MESSAGE, and exits with 1
when a file breaks the schema, 3 when Python's jsonschema (Debian's
python3-jsonschema) is missing, 0 when every file fits.
"""
import json
import sys

try:
    import jsonschema
except ImportError:
    print("python3-jsonschema is missing", file=sys.stderr)
    sys.exit(3)


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    faults = 0
    for name in sys.argv[2:]:
        with open(name, encoding="utf-8") as f:
            report = json.load(f)
        errors = sorted(validator.iter_errors(report), key=lambda e: list(e.path))
        for error in errors[:5]:
            path = "/".join(str(part) for part in error.path)
            print(f"{name}: {path}: {error.message[:300]}")
        faults += len(errors)
    sys.exit(1 if faults else 0)


main()
