Expressions seen through echo and assignments: grouping, wrap-around,
numbers, string factors and substrings, value_eval's choices, nesting, and the
messages of evaluation with their positions.

### integer operators, wrap-around, numbers, int and #
--- table
-- operators of one level group from the right and products bind tighter
   args -t
   file      |<\echo 10-3-2, 10-2+3, 100/10/5, 8/4*2, 2*7%4, 2*3+4, 10-2*3, -2+3, -2*3, -(2+3), ++5, --5, 5/2*1>
   out       |9 5 50 1 6 10 4 1 -6 -5 5 5 2
   stderr    |Warning. No rule file loaded
-- division truncates toward zero and the remainder has the dividend's sign
   args -t
   file      |<\var m = -2147483647 - 1; echo -7/2, -7%2, 7%-2, 7/-2, m/-1, m%-1, m/1>
   out       |-3 -1 1 -3 -2147483648 0 -2147483648
   stderr    |Warning. No rule file loaded
-- sums, differences, products and negations wrap around
   args -t
   file      |<\var m = -2147483647 - 1; echo 2147483647+1, m-1, 65536*65536, 65537*65537, -m, m*-1, 0-m>
   out       |-2147483648 2147483647 0 131073 -2147483648 -2147483648 -2147483648
   stderr    |Warning. No rule file loaded
-- a name that begins with a digit gives its leading digits, clamped
   args -t
   file      |<\echo 12abc, 3.9, 0x1F, 007, 99999999999, -99999999999, 2147483648 - 1>
   out       |12 3 0 7 2147483647 -2147483647 2147483646
   stderr    |Warning. No rule file loaded
-- int reads the number a string factor begins with, # its length
   args -t
   file      |<\var s = "12abc"; echo int s, int "   42xyz", int "\t-99999999999", int ("7" + "0"), #"abc", #"", #(s + s), #string -100>
   out       |12 42 -2147483648 70 3 0 10 4
   stderr    |Warning. No rule file loaded
-- int of a string without digits is fatal even while echo tries an integer
   file      |ok <\echo int "" + 1>
   out noeol |ok 
   stderr    |Warning. No rule file loaded
             |a.txt:1:17. Error! Integer expected
   status 1

### value_eval reads an integer expression when it is one and a string otherwise
--- file a.txt
<\var n = 5, x = "ab", t = "12"; echo n + 1, t, string n + x, x[2] + x, #x * 10, int t + 1>
<\inc t>
--- args
-t
a.txt
--- out a.txt.html
6 12 5ab bab 20 13
--- stderr
Warning. No rule file loaded
a.txt:2:8. Error! Type mismatch: integer expected
--- status 1

### which kind of expression is read, and where it must end
--- table
-- neither kind of expression is Expression expected, just behind the keyword
   file      |<\echo 1, 3 + "a">
   out noeol |1&nbsp;
   stderr    |Warning. No rule file loaded
             |a.txt:1:10. Error! Expression expected
   status 1
-- a division by zero is no integer expression and no string expression either
   file      |<\echo 5/0>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:7. Error! Expression expected
   status 1
-- a terminator is any token whose text begins with it
   args -t
   file      |<\var a = 1 "," b = "p" "+q" "r"; echo a, b>
   out       |1 pr
   stderr    |Warning. No rule file loaded
-- an expression must end with one of its terminators
   file      |<\var a = 5 6>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:10. Error! Expression expected
   status 1
-- an integer assignment names the first terminator it expected
   file      |<\var a = 1; a = 5 6>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:21. Error! ';' expected
   status 1
-- a string variable is no integer factor
   file      |<\var a = 1, s = "x"; a = 1 + s>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:32. Error! Type mismatch: integer expected
   status 1

### an undefined name in an integer expression
--- file b.txt
<\var a = 1; a = b>
--- args
b.txt
--- out b.txt.html noeol
--- stderr
Warning. No rule file loaded
b.txt:1:19. Error! 'b' is not a valid function or variable
--- status 1

### a zero divisor in an integer assignment
--- file c.txt
<\var a = 1; a = 2 * (3 % 0)>
--- args
c.txt
--- out c.txt.html noeol
--- stderr
Warning. No rule file loaded
c.txt:1:29. Error! Division by zero
--- status 1

### a string literal is no integer factor
--- file d.txt
<\var a = 1; a = 1 + "2">
--- args
d.txt
--- out d.txt.html noeol
--- stderr
Warning. No rule file loaded
d.txt:1:25. Error! Syntax error
--- status 1

### substrings and string factors
--- table
-- substrings take three range forms and literals and parentheses take them too
   args -t
   file      |<\var s = "abcde"; echo s[2:3], s[2], s[:3], s[4:5], s[5], s[1:#s], "abc"[2], ("ab" + "cd")[2:3], s + s>
   out       |bc b abc de e abcde b bc abcdeabcde
   stderr    |Warning. No rule file loaded
-- a range that is rejected is Invalid string range, just behind the bracket
   file      |<\var s = "abcde", t = ""; t = s[3:2]>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:34. Error! Invalid string range
   status 1
-- a range past the end of the string is String index out of range
   file      |<\var s = "abcde", t = ""; t = s[2:6]>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:38. Error! String index out of range: 6
   status 1
-- string converts one integer factor, not a sum
   file      |<\var t = ""; t = string 2+3>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:29. Error! '3' is not a valid function or variable
   status 1
-- an integer variable is no string factor
   file      |<\var n = 1, t = ""; t = n>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:27. Error! Type mismatch: string expected
   status 1

### esc writes the five bytes that markup reads as references
--- table
-- each of & < > " ' becomes its reference, other bytes stay, and esc takes one factor
   args -t
   file      |<\var t = "a&b<c>d\"e'f"; echo esc t, esc "plain", esc "", esc ("x" + "<") + "<", #esc "&", esc t[1:3], esc (t[1:3])>
   out       |a&amp;b&lt;c&gt;d&quot;e&#39;f plain  x&lt;< 5 a&a a&amp;b
   stderr    |Warning. No rule file loaded
-- a string variable named esc hides the keyword
   args -t
   file      |<\var esc = "E"; echo esc, esc + "!", esc[1]>
   out       |E E! E
   stderr    |Warning. No rule file loaded
-- an integer variable named esc hides it too
   args -t
   file      |<\var esc = 3; echo esc + 1, string esc>
   out       |4 3
   stderr    |Warning. No rule file loaded
-- an integer is no string factor of esc
   file      |<\var n = 1, t = ""; t = esc n>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:31. Error! Type mismatch: string expected
   status 1

### an expression cut off by the end of the text
At the end of the text no token is read: the text of the last token read
stays, and the operand before the end must have been read as a token.
--- table
-- a number ends a condition's right value, whose terminators include '='
   file      |<\var x = 1; if x == 5
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:21. Error! Expression expected
   status 1
-- a literal ends a condition's right value
   file      |<\var s = "ab"; if s == "ab"
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:24. Error! Expression expected
   status 1
-- a variable ends a concatenation
   file      |<\var s = "x"; s = s + s
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:2:1. Error! ';' expected
   status 1
-- a range's ':' ends the text
   file      |<\var s = "ab"; echo s[:
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:21. Error! Expression expected
   status 1
-- operands whose next token stands on the next line
   args -t
   file      |<\var s = "abc", n = 2; echo s
             |[n:3] + "d"
             |, n
             |* 3, "e"
             |>
   out       |bcd 6 e
   stderr    |Warning. No rule file loaded

### a file variable in an expression gives its next line, then empty strings
--- file f.txt noeol
one
two
--- file a.txt
<\open f = "f.txt", "r"; echo "[" + f + "]", "[" + f + "]", "[" + f + "]">
--- args
-t
a.txt
--- out a.txt.html
[one
] [two] []
--- stderr
Warning. No rule file loaded

### a literal too long for a token warns in each of value_eval's two attempts
--- file a.txt noeol
<\var s = "
--- file a.txt noeol repeat=65536
x
--- file a.txt
"; echo #s>
--- args
a.txt
--- out a.txt.html
65535
--- stderr
Warning. No rule file loaded
a.txt:1:65548. Warning. String too long
a.txt:1:65548. Warning. String too long

### 1000 levels of nesting, long chains and runs of plus signs evaluate
--- file a.txt noeol
<\echo 
--- file a.txt noeol repeat=1000
(
--- file a.txt noeol
"x"
--- file a.txt noeol repeat=1000
)
--- file a.txt noeol
, 
--- file a.txt noeol repeat=100000
+
--- file a.txt noeol
5, 0
--- file a.txt noeol repeat=100000
+1
--- file a.txt noeol
, 
--- file a.txt noeol repeat=999
-
--- file a.txt
7>
--- args
-t
a.txt
--- out a.txt.html
x 5 100000 -7
--- stderr
Warning. No rule file loaded

### nesting deeper than 1000 levels is fatal while echo tries an integer
--- file a.txt noeol
<\echo 
--- file a.txt noeol repeat=100000
(
--- file a.txt
1>
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:1009. Error! Expression nested too deeply: maximum is 1000
--- status 1

### a hundred thousand minus signs stop at the nesting limit
--- file a.txt noeol
<\var a = 0; a = 
--- file a.txt noeol repeat=100000
-
--- file a.txt
1>
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:1019. Error! Expression nested too deeply: maximum is 1000
--- status 1
