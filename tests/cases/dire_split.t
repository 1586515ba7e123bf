split value, separator, name {, name}: the value cut at each separator, the
pieces given to the names in order as let gives them, the rest to the last.

### split cuts left to right and the last name takes the rest
--- table
-- no separator in the value: all of it to the first name, "" to the next
   file      |<\split "abc", "|", a, b; echo "[" + a + "][" + b + "]">
   out       |[abc][]
   stderr    |Warning. No rule file loaded
-- one separator
   file      |<\split "2026-12-25|Opening", "|", date, title; echo "[" + date + "][" + title + "]">
   out       |[2026-12-25][Opening]
   stderr    |Warning. No rule file loaded
-- more pieces than names: the last name keeps the separators of the rest
   file      |<\split "a|b|c|d", "|", a, b, c; echo "[" + a + "][" + b + "][" + c + "]">
   out       |[a][b][c|d]
   stderr    |Warning. No rule file loaded
-- one name takes the whole value
   file      |<\split "a|b", "|", a; echo "[" + a + "]">
   out       |[a|b]
   stderr    |Warning. No rule file loaded
-- more names than pieces: the names left over get "", empty pieces stay
   file      |<\split "|a|", "|", a, b, c, d, e; echo "[" + a + "][" + b + "][" + c + "][" + d + "][" + e + "]">
   out       |[][a][][][]
   stderr    |Warning. No rule file loaded
-- a separator of several bytes, found left to right without overlap
   file      |<\split "a::b:c::", "::", a, b, c; split "aaa", "aa", d, e; echo "[" + a + "][" + b + "][" + c + "][" + d + "][" + e + "]">
   out       |[a][b:c][][][a]
   stderr    |Warning. No rule file loaded
-- value and separator are string expressions, and the names may be defined already, as any type
   file      |<\var s = "x-y", n = 3; split s + "--z", "-" + "", n, s; echo n + "/" + s>
   out       |x/y--z
   stderr    |Warning. No rule file loaded

### what split refuses
--- table
-- an empty separator
   file      |<\split "a|b", "", a>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:19. Error! Empty separator
   status 1
-- a value that is no string
   file      |<\var n = 5; split n, "|", a>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:21. Error! Type mismatch: string expected
   status 1
-- a name that is an open file variable
   file      |<\open f = "a.txt", "r"; split "a|b", "|", x, f>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:49. Error! Variable 'f' already defined
   status 1
-- no name after the separator
   file      |<\split "a|b", "|">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:20. Error! ',' expected
   status 1
-- names are separated by ','
   file      |<\split "a|b", "|", a b>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:24. Error! '>' expected instead of 'b'
   status 1
-- a variable named split hides the statement
   file      |<\var split = "S"; split><\split "a", "|", x>
   out noeol |S
   stderr    |Warning. No rule file loaded
             |a.txt:1:37. Error! '>' expected instead of 'a'
   status 1
