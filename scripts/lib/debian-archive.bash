# Sourced by the scripts that reach Debian's archive the way this machine does.

# debian_archive SUITE prints "URI SIGNED-BY" of the machine's own Debian archive: the first
# deb entry for "SUITE main" in /etc/apt/sources.list.d/ (deb822 .sources or one-line .list
# files) or /etc/apt/sources.list; SIGNED-BY is empty when the entry names no keyring.
debian_archive() {
  local f suite="$1"
  shopt -s nullglob
  for f in /etc/apt/sources.list.d/*.sources; do
    awk -v suite="$suite" '
      BEGIN { RS = ""; FS = "\n" }
      {
        types = uris = suites = comps = key = ""
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^#/ || $i !~ /^[A-Za-z-]+:/) continue
          name = tolower(substr($i, 1, index($i, ":") - 1))
          value = " " substr($i, index($i, ":") + 1) " "
          gsub(/[ \t]+/, " ", value)
          if (name == "types") types = value
          else if (name == "uris") uris = value
          else if (name == "suites") suites = value
          else if (name == "components") comps = value
          else if (name == "signed-by") key = value
        }
        if (types ~ / deb / && suites ~ (" " suite " ") && comps ~ / main /) {
          split(uris, u, " ")
          split(key, k, " ")
          print u[1], (k[1] ~ /^\// ? k[1] : "")
          exit
        }
      }' "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk -v suite="$suite" '
      $1 == "deb" {
        key = ""
        i = 2
        if ($2 ~ /^\[/) {
          for (; i <= NF; i++) {
            if ($i ~ /^\[?signed-by=/) { key = $i; sub(/^\[?signed-by=/, "", key); sub(/\]$/, "", key) }
            if ($i ~ /\]$/) { i++; break }
          }
        }
        if ($(i + 1) != suite) next
        for (j = i + 2; j <= NF; j++) if ($j == "main") { print $i, key; exit }
      }' "$f"
  done
}
