for NAMES in PATH, SEPARATOR {, CLAUSE} ... end: a round for each record of a
data file, its fields given to the names as let gives them; blank lines and
lines beginning with '#' hold no record, fields are trimmed of blanks, and
"rest" before the last name lets it take the rest of the line.

### the records of a data file: comments, blank lines, CRLF, trimming, the rest, no line end at the end
A first field that begins with '#' is written with a blank before it.
--- file products.txt esc noeol
# The menu: name | price in cents | description\n\nBun | 120 | A soft bun\r\n  Tart|350|Lemon | cream\r\n\r\n # Soup #4|90|Of the day
--- file menu.txt
<table>
<\ for name, cents, rest text in "products.txt", "|" >
<tr><td><\ echo esc name ></td><td><\ cents ></td><td><\ echo esc text ></td></tr>
<\ end >
</table>
--- args
-c
menu.txt
--- out menu.txt.html
<table>
<tr><td>Bun</td><td>120</td><td>A soft bun</td></tr>
<tr><td>Tart</td><td>350</td><td>Lemon | cream</td></tr>
<tr><td># Soup #4</td><td>90</td><td>Of the day</td></tr>
</table>
--- stderr
Warning. No rule file loaded

### sorted by number or text, stably, either way; the first N; nested loops
Equal prices keep the order of the file, also in descending order. An inner
loop runs whole in each round of the outer one.
--- file p.txt
bun|120
tart|350
scone|120
cake|90
--- file s.txt
<\ for name, cents in "p.txt", "|", by cents number desc; echo name + " "; end >
<\ for name, cents in "p.txt", "|", by cents number; echo name + " "; end >
<\ for name, cents in "p.txt", "|", by cents; echo name + " "; end >
<\ for name, cents in "p.txt", "|", by name desc, first 2; echo name + " "; end >
<\ for name, cents in "p.txt", "|", first 0; echo name; end >
<\ for a, x in "p.txt", "|", first 2; for b, y in "p.txt", "|", by b, first 2; echo a + b + " "; end; end >
--- args
s.txt
--- out s.txt.html
tart bun scone cake 
cake bun scone tart 
bun scone tart cake 
tart scone 

bunbun buncake tartbun tartcake 
--- stderr
Warning. No rule file loaded

### distinct values of a field of several values, with counts, and where
--- file posts.txt
2025-03-01|Spring bread|bread, spring
2025-04-02|Tea time|tea
2025-05-03|Rye|bread
2025-06-04|No tags|
--- file tags.txt
<\ for date, title, tags in "posts.txt", "|", distinct tags ", ", count n >
<\ tags > (<\ n >): <\ for date, title, tags2 in "posts.txt", "|", where tags2 ", " == tags, by date desc; echo title + "; "; end >
<\ end; for date, title, tags in "posts.txt", "|", distinct tags, count n; echo "[" + tags + "]"; end >
<\ for date, title, tags in "posts.txt", "|", where date == "2025-04-02"; echo title; end >
--- args
-c
tags.txt
--- out tags.txt.html
bread (2): Rye; Spring bread; 
spring (1): Spring bread; 
tea (1): Tea time; 
[bread][bread, spring][tea]
Tea time
--- stderr
Warning. No rule file loaded

### an empty data file, or one of comments alone, runs no round and skips the text
A loop in a part that is not taken reads no file.
--- file empty.txt
--- file comments.txt esc
# nothing\n\n   \n#\n
--- file e.txt
a<\ for x, y in "empty.txt", "|" >X<\ if 1 >Y<\ end ><\ x ><\ end >b
c<\ for x, y in "comments.txt", ":" >X<\ end >d
e<\ if 0 ><\ for x in "none.txt", "|" >X<\ end ><\ end >f
--- args
e.txt
--- out e.txt.html
ab
cd
ef
--- stderr
Warning. No rule file loaded

### a list of lines, sorted: one name that takes the rest
--- file list.txt
b|x
a

c d
--- file l.txt
<\ for rest l in "list.txt", "|", by l; echo "[" + l + "]"; end >
--- args
l.txt
--- out l.txt.html
[a][b|x][c d]
--- stderr
Warning. No rule file loaded

### one record, without a line end, and the names keep its values after the loop
--- file one.txt esc noeol
only:1
--- file o.txt
<\ for w, n in "one.txt", ":"; echo w + n; end; echo "/" + w + n >
--- args
o.txt
--- out o.txt.html
only1/only1
--- stderr
Warning. No rule file loaded

### a record of more fields is an error at the separator of the first one too many
--- file p.txt esc
bun|120\r\ntart|350|lemon|cream\r\n
--- file m.txt
<\ for name, cents in "p.txt", "|"; end >
--- args
m.txt
--- out m.txt.html
--- stderr
Warning. No rule file loaded
p.txt:2:9. Error! Record of 4 fields where 2 are named
--- status 1

### a field sorted as a number that holds none is an error at its place in the data file
--- file p.txt
bun|120
tart|3,50
--- file m.txt
<\ for name, cents in "p.txt", "|", by cents number; end >
--- args
m.txt
--- out m.txt.html
--- stderr
Warning. No rule file loaded
p.txt:2:6. Error! Not a number: '3,50'
--- status 1

### what a for statement refuses
--- table
-- a data file that is not there
   file      |<\for a, b in "none.txt", "|"; end>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:31. Error! Can't open file 'none.txt'
   status 1
-- an empty separator
   file      |<\for a, b in "a.txt", ""; end>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:27. Error! Empty separator
   status 1
-- a clause names a field the loop does not have
   file      |<\for a, b in "a.txt", "|", by c; end>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:33. Error! No field 'c' in the loop
   status 1
-- a clause that is none
   file      |<\for a in "a.txt", "|", sorted a; end>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:32. Error! Invalid clause: 'sorted'
   status 1
-- the names end with in
   file      |<\for a b in "a.txt", "|"; end>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:10. Error! 'in' expected instead of 'b'
   status 1
-- a name given twice
   file      |<\for a, a in "a.txt", "|"; end>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:14. Error! Name 'a' given twice
   status 1
-- a negative count
   file      |<\for a in "a.txt", "|", first -1; end>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:35. Error! Negative count: -1
   status 1
-- a loop left open, reported at its keyword
   file      |<\for a, rest b in "a.txt", "|">x
   out       |x
   stderr    |Warning. No rule file loaded
             |a.txt:1:6. Error! 'for' without 'end'
   status 1
-- a name that is an open file variable
   file      |<\open f = "a.txt", "r"; for f in "a.txt", "~" + "~"; end>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:54. Error! Variable 'f' already defined
   status 1
-- a variable named for hides the statement
   file      |<\var for = "F"; for>
   out       |F
   stderr    |Warning. No rule file loaded

### clauses on some bytes of a field: an archive per year, months sorted as numbers
The last loop, sorted by the day, writes into the last page.
--- file ys.txt
2025-03-01|a
2024-12-31|b
2025-07-04|c
2023-01-01|d
2025-10-09|e
--- file y.txt
<\ for d, t in "ys.txt", "|", distinct d[1:4], by d desc, count n >
<\ output "y" + d + ".html" >
<\ d > (<\ n >): <\ for e, u in "ys.txt", "|", where e[1:4] == d, by e[6:7] number; echo u; end >
<\ end >
<\ for d, t in "ys.txt", "|", by d[9:10]; echo t; end >
--- args
-c
-M
y.d
y.txt
--- out y2025.html
2025 (3): ace
--- out y2024.html
2024 (1): b
--- out y2023.html
2023 (1): d
adceb
--- out y.d
y.txt.html y2025.html y2024.html y2023.html: y.txt ys.txt

ys.txt:
--- stderr
Warning. No rule file loaded
