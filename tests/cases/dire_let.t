let defines a variable as var does, or gives a variable already defined as an
integer or a string a new value and type; a file variable is not replaced.

### let defines, replaces and changes the type
--- table
-- let defines in order, and a later value may use an earlier one
   args -t
   file      |<\let a = 1, b = a + 1, s = "x"; echo a, b, s>
   out       |1 2 x
   stderr    |Warning. No rule file loaded
-- let gives a defined variable the value and type of the new value
   args -t
   file      |<\var x = 4; let x = x * 10 + 2; echo x; let x = "n" + string x; echo x; let x = #x; x>
   out       |42n423
   stderr    |Warning. No rule file loaded
-- let replaces what a var defined and var still refuses what a let defined
   file      |<\let y = "a"; var y = 1>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:26. Error! Variable 'y' already defined
   status 1
-- a file variable is not replaced, and stays open
   file      |<\open f = "a.txt", "r"; let f = 1>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:36. Error! Variable 'f' already defined
   status 1
-- the value is read before the name is looked at: an undefined name in it
   file      |<\let z = z + 1>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:10. Error! Expression expected
   status 1
-- let needs a name and an '='
   file      |<\let = 2>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:8. Error! Name expected instead of '='
   status 1
-- a variable named let hides the statement
   file      |<\var let = 5; let; let = let + 1; let><\let x = 1>
   out noeol |56
   stderr    |Warning. No rule file loaded
             |a.txt:1:47. Error! '>' expected instead of 'x'
   status 1

### a header that each page of one run includes sets its variables with let
--- file header.txt
<\ let slug = page + ".html", title = "Page " + page >
<title><\ title ></title> <\ echo "<a href=\"" + slug + "\">here</a>" >
--- file a.txt
<\ let page = "a"; inryn "header.txt" >
--- file b.txt
<\ let page = "b"; inryn "header.txt" >
--- args
a.txt
b.txt
--- out a.txt.html

<title>Page a</title> <a href="a.html">here</a>

--- out b.txt.html

<title>Page b</title> <a href="b.html">here</a>

--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
