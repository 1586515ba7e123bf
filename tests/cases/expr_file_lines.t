line NAME gives the next line of a file variable without its line end, and
eof NAME tells whether anything is left to read, without reading it.

### line drops the line feed and a \r before it, and eof tells an empty line from the end
Each line shows eof before the first read, every line the loop reads in
brackets, then eof and one more line read after the end.
--- file lf.txt
a

b
--- file crlf.txt esc noeol
a\r\n\r\nb\r\n
--- file noeol.txt noeol
a
b
--- file cr.txt esc noeol
a\rb\nc\r
--- file empty.txt noeol
--- file a.txt
<\ open f = "lf.txt", "r"; echo eof f; while !eof f; echo "[" + line f + "]"; end; echo eof f, "[" + line f + "]"; close f >
<\ open f = "crlf.txt", "r"; echo eof f; while !eof f; echo "[" + line f + "]"; end; echo eof f, "[" + line f + "]"; close f >
<\ open f = "noeol.txt", "r"; echo eof f; while !eof f; echo "[" + line f + "]"; end; echo eof f, "[" + line f + "]"; close f >
<\ open f = "cr.txt", "r"; echo eof f; while !eof f; echo "[" + line f + "]"; end; echo eof f, "[" + line f + "]"; close f >
<\ open f = "empty.txt", "r"; echo eof f; while !eof f; echo "[" + line f + "]"; end; echo eof f, "[" + line f + "]"; close f >
--- args
-t
a.txt
--- out a.txt.html esc
0[a][][b]1 []
0[a][][b]1 []
0[a][b]1 []
0[a\rb][c\r]1 []
11 []
--- stderr
Warning. No rule file loaded

### eof looks ahead without reading, and line and reading the variable share the file
--- file d.txt
one
two
three
--- file a.txt
<\ open f = "d.txt", "r"; echo eof f, eof f, line f, eof f; f; echo #line f, eof f; close f >
--- args
-t
a.txt
--- out a.txt.html
0 0 one 0two
5 1
--- stderr
Warning. No rule file loaded

### a line longer than a piece comes in pieces, and a CRLF is not cut between two
--- file long.txt noeol repeat=7000
xxxxxxxxxx
--- file long.txt esc noeol
\nz
--- file cut.txt noeol repeat=65533
x
--- file cut.txt esc noeol
\r\nz
--- file a.txt
<\ open f = "long.txt", "r"; echo #line f, #line f, line f, eof f; close f >
<\ open f = "cut.txt", "r"; echo #line f, line f, eof f; close f >
--- args
-t
a.txt
--- out a.txt.html
65534 4466 z 1
65533 z 1
--- stderr
Warning. No rule file loaded

### variables named line and eof hide the factors
--- file d.txt
first
--- file a.txt
<\ var line = "L", eof = 7; echo line + "x", eof + 1 >
--- file b.txt
<\ open line = "d.txt", "r"; echo "[" + line + "]"; close line >
--- args
-t
b.txt
a.txt
--- out a.txt.html
Lx 8
--- out b.txt.html
[first
]
--- stderr
Warning. No rule file loaded
b.txt:1:1. Warning. No rule file loaded

### what line and eof refuse
--- table
-- an integer variable is no file
   file      |<\var n = 1; echo line n>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:25. Error! Type mismatch: file expected
   status 1
-- a string variable is no file, in a condition as well
   file      |<\var s = "a"; if eof s; end>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:24. Error! Type mismatch: file expected
   status 1
-- a name that is no variable
   file      |<\echo 1 + eof nope>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:20. Error! 'nope' is not a valid function or variable
   status 1
-- line needs a name after it
   file      |<\var s = "x" + line + "y">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:23. Error! Name expected instead of '+'
   status 1
