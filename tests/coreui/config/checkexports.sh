#!/usr/bin/env bash
# Checks that a shared library exports nothing but its public interface, so
# that the two libraries of the editor can never bind to each other.
# Usage: checkexports.sh NM LIBRARY NAME... [-- REQUIRED-SYMBOL...]
# A NAME is a public class or function; REQUIRED-SYMBOLs must be exported.
set -euo pipefail
nm_tool=$1
library=$2
shift 2
classes=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do classes+=("$1"); shift; done
[ $# -gt 0 ] && shift
required=("$@")

class_alt=$(IFS='|'; echo "${classes[*]}")
mangled_alt=""
for c in "${classes[@]}"; do mangled_alt+="${mangled_alt:+|}${#c}${c}"; done

raw=$("$nm_tool" -D --defined-only "$library" | sed -E 's/^[0-9a-fA-F]* +[A-Za-z] +//')
demangled=$("$nm_tool" -D --defined-only -C "$library" | sed -E 's/^[0-9a-fA-F]* +[A-Za-z] +//')

bad=0
while IFS=$'\t' read -r r d; do
    [ -z "$r" ] && continue
    if [[ "$r" =~ ^(__bss_start|_edata|_end|_init|_fini)$ ]]; then continue; fi
    if [[ "$d" =~ ^((vtable|typeinfo|typeinfo\ name|VTT|construction\ vtable|guard\ variable)\ for\ |(non-)?virtual\ thunk\ to\ )?($class_alt)(::|\(|$) ]]; then continue; fi
    # Weak copies of the type information of Qt's own exported classes
    # belong to Qt, whichever library happens to emit them.
    if [[ "$d" =~ ^typeinfo\ (name\ )?for\ Q[A-Za-z0-9]*$ ]]; then continue; fi
    # Likewise Box2D's: its abstract shape class has no key function, so
    # every user emits its vtable and type information, public as Box2D
    # declares them.
    if [[ "$d" =~ ^(vtable|typeinfo|typeinfo\ name)\ for\ b2[A-Za-z0-9]*$ ]]; then continue; fi
    # Sanitizer bookkeeping of an exported class's static data.
    if [[ "$r" =~ ^__odr_asan[._].*($mangled_alt) ]]; then continue; fi
    echo "exported but not public: $d ($r)"
    bad=1
done < <(paste <(printf '%s\n' "$raw") <(printf '%s\n' "$demangled"))

for s in "${required[@]}"; do
    # A here-string, not a pipe: grep -q stops reading at the first match and
    # the writer's SIGPIPE would fail the pipeline under pipefail.
    if ! grep -qxF -- "$s" <<<"$demangled"; then
        echo "public symbol not exported: $s"
        bad=1
    fi
done

if [ "$bad" -eq 0 ]; then
    echo "$(basename "$library"): exports only ${classes[*]}"
fi
exit "$bad"
