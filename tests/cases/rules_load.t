Rule files: comments, the three body kinds, the checks of a definition in
their order, the body limit and the rule list across files and -e.

### a file of comments and white space defines no rule
--- file r.txt
<!-- first -->

   <  !-- white space before the bang is skipped -->
<!---->
<!-- a - b -- c ----->
<!-- a comment
over lines -->
--- file e.txt noeol
--- file a.txt
x
--- args
-r
r.txt
-r
e.txt
a.txt
--- out a.txt.html
x
--- stderr
Warning. No rule file loaded

### tag bodies, bracket bodies and brace bodies
--- file r.txt
<!-- the body of a tag rule is the attribute text behind the tag name -->
<box> = <div class="box">
<sq> = [square]   <cu> = {curly}
<t> = [it's]
<b1> = {a]b}
<b2> = [a}b]
<hr> = <hr>
<q> = <span>
<A> = [upper]
<a> = [lower]
<m.x_1> = [dotted]
--- file a.txt
<box>1</box><sq><cu><t><b1><b2><hr>2</hr><q>3</q><A><a><m.x_1>
--- args
-r
r.txt
a.txt
--- out a.txt.html esc noeol
<div class="box">1</div>square\ncurly\nit's\na]b\na}b\n<hr>2</hr><span>3</span>upper\nlower\ndotted\n\n

### a body spread over lines keeps its line ends and leading blanks
--- file r.txt
<m> = [one
  two
three]
<d>
  =
  <div
class="x"
>
--- file a.txt
<m>|<d>
--- args
-r
r.txt
a.txt
--- out a.txt.html
one
  two
three
|<divclass="x">

### a closing character ends the body even after a quote or a backslash
--- file r.txt
<s> = [say "x\]
<a> = <a href="x>
--- file a.txt
<s>|<a>
--- args
-r
r.txt
a.txt
--- out a.txt.html
say "x\
|<a href="x>

### rules are inserted in order and deleted newest first
--- file r1.txt
<a> = [x]
--- file r2.txt
<b> = [y]
--- file a.txt
<a><b>
--- args
-v
-r
r1.txt
-r
r2.txt
a.txt
-e
-r
r1.txt
--- out a.txt.html
x
y

--- stderr
ryn 3.2
r1.txt:1:1. Loading rules from file r1.txt
r1.txt:1:10. Rule a inserted.
r2.txt:1:1. Loading rules from file r2.txt
r2.txt:1:10. Rule b inserted.
a.txt:1:1. Preprocessing file a.txt into file a.txt.html
a.txt:1:3. Applying rule <a>
a.txt:1:6. Applying rule <b>
a.txt:1:1. Rule b deleted.
a.txt:1:1. Rule a deleted.
r1.txt:1:1. Loading rules from file r1.txt
r1.txt:1:10. Rule a inserted.
Ok.

### calls find the rules loaded and deleted between documents
--- file r1.txt
<a> = [x]
--- file r2.txt
<b> = [y]
--- file r3.txt
<b> = [z]
--- file one.txt
<a>
--- file two.txt
<b><a>|<a><b>
--- file three.txt
<b>|<b>
--- args
-r
r1.txt
one.txt
-r
r2.txt
two.txt
-e
-r
r3.txt
three.txt
--- out one.txt.html
x

--- out two.txt.html
y
x
|x
y

--- out three.txt.html
z
|z

--- status 0

### after -e a source file warns again and names may be defined again
--- file r.txt
<a> = [x]
--- file s.txt
<a> = [y]
--- file a.txt
<a>
--- args
-r
r.txt
-e
a.txt
-r
s.txt
a.txt
--- out a.txt.html
y

--- stderr
Warning. No rule file loaded

### a rule defined twice in one file ends the run at the second name
--- file r.txt
<a> = [x]
  <a> = [y]
--- args
-r
r.txt
--- stderr
r.txt:2:5. Error! Redefinition of rule '<a>'
--- status 1

### a rule defined again in a later file ends the run
--- file r1.txt
<a($x)> = [x]
--- file r2.txt
<b> = [x]
<a> = <i>
--- args
-r
r1.txt
-r
r2.txt
--- stderr
r2.txt:2:3. Error! Redefinition of rule '<a>'
--- status 1

### a rule file is never paragraph-wrapped
--- file r.txt
<w> = [one

two

]
--- file a.txt
<w>
--- args
-p
-r
r.txt
a.txt
--- out a.txt.html esc noeol
one\n\ntwo\n\n\n\n
### an item that does not begin with '<' ends the run
--- file r.txt
<a> = [x] b
--- args
-r
r.txt
--- stderr
r.txt:1:12. Error! '<' expected instead of 'b'
--- status 1

### a tag body ends at its first '>', even inside quotes
--- file r.txt
<a> = <a href="x>y">
--- args
-r
r.txt
--- stderr
r.txt:1:19. Error! '<' expected instead of 'y'
--- status 1

### a declaration is no comment in a rule file
--- file r.txt
<!DOCTYPE x>
--- args
-r
r.txt
--- stderr
r.txt:1:5. Error! Invalid html comment tag
--- status 1

### the dashes of a comment must follow the bang at once
--- file r.txt
<! -- x -->
--- args
-r
r.txt
--- stderr
r.txt:1:5. Error! Invalid html comment tag
--- status 1

### three dashes and '>' do not end a comment
--- file r.txt
<!-- note --->
<a> = [x]
--- args
-r
r.txt
--- stderr
r.txt:3:1. Error! EOF inside a comment
--- status 1

### a rule name must be a name
--- file r.txt
<"a"> = [x]
--- args
-r
r.txt
--- stderr
r.txt:1:5. Error! Name expected instead of 'a'
--- status 1

### an empty parameter list ends the run
--- file r.txt
<r()> = [x]
--- args
-r
r.txt
--- stderr
r.txt:1:5. Error! Parameter expected instead of ')'
--- status 1

### a formal parameter must be a parameter reference
--- file r.txt
<r($a, b)> = [x]
--- args
-r
r.txt
--- stderr
r.txt:1:9. Error! Parameter expected instead of 'b'
--- status 1

### formal parameters are separated by commas
--- file r.txt
<r($a ^b)> = [x]
--- args
-r
r.txt
--- stderr
r.txt:1:9. Error! ',' expected instead of '^b'
--- status 1

### the parameter list is followed by '>'
--- file r.txt
<r($a) x> = [x]
--- args
-r
r.txt
--- stderr
r.txt:1:9. Error! '>' expected instead of 'x'
--- status 1

### the name is followed by '>' or a parameter list
--- file r.txt
<r x> = [x]
--- args
-r
r.txt
--- stderr
r.txt:1:5. Error! '>' expected instead of 'x'
--- status 1

### '=' must follow the head of a definition
--- file r.txt
<r> [x]
--- args
-r
r.txt
--- stderr
r.txt:1:6. Error! '=' expected instead of '['
--- status 1

### a body begins with '<', '[' or '{'
--- file r.txt
<r> = "x"
--- args
-r
r.txt
--- stderr
r.txt:1:10. Error! Invalid rule definition: '<', '[', '{', 'html' or 'text' expected
--- status 1

### the words html and text do not begin a body
--- file r.txt
<r> = html
--- args
-r
r.txt
--- stderr
r.txt:1:11. Error! Invalid rule definition: '<', '[', '{', 'html' or 'text' expected
--- status 1

### a tag body names its tag
--- file r.txt
<r> = <"x">
--- args
-r
r.txt
--- stderr
r.txt:1:11. Error! Name expected instead of 'x'
--- status 1

### the end of the file inside a text body
--- file r.txt
<r> = [abc
--- args
-r
r.txt
--- stderr
r.txt:2:1. Error! EOF inside a tag
--- status 1

### the end of the file after an item's '<'
--- file r.txt
<a> = [x]
<
--- args
-r
r.txt
--- stderr
r.txt:3:1. Error! Name expected instead of '<'
--- status 1

### the end of the file after a rule's name
--- file r.txt
<r
--- args
-r
r.txt
--- stderr
r.txt:2:1. Error! '>' expected instead of 'r'
--- status 1

### the end of the file inside a parameter list
--- file r.txt
<r($a,
--- args
-r
r.txt
--- stderr
r.txt:2:1. Error! ',' expected instead of ','
--- status 1

### the end of the file after the head of a definition
--- file r.txt
<r> =
--- args
-r
r.txt
--- stderr
r.txt:2:1. Error! Invalid rule definition: '<', '[', '{', 'html' or 'text' expected
--- status 1

### the end of the file after a tag body's '<'
--- file r.txt
<r> = <
--- args
-r
r.txt
--- stderr
r.txt:2:1. Error! EOF inside a tag
--- status 1

### bodies of 65534 characters load
--- file r.txt noeol
<sq> = [
--- file r.txt noeol repeat=65534
x
--- file r.txt
]
--- file r.txt noeol
<cu> = {
--- file r.txt repeat=32767
x
--- file r.txt noeol
}<tg> = <i 
--- file r.txt noeol repeat=65533
x
--- file r.txt
>
--- file a.txt
<sq><cu><tg></i>
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol repeat=65534
x
--- out a.txt.html

--- out a.txt.html repeat=32767
x
--- out a.txt.html

--- out a.txt.html noeol
<i 
--- out a.txt.html noeol repeat=65533
x
--- out a.txt.html
></i>

### a bracket body of 65535 characters is too long
--- file r.txt noeol
<r> = [
--- file r.txt noeol repeat=65535
x
--- file r.txt
]
--- args
-r
r.txt
--- stderr
r.txt:1:65543. Error! ']' expected
--- status 1

### a brace body of 65535 characters is too long
--- file r.txt noeol
<r> = {
--- file r.txt repeat=32768
x
--- file r.txt
}
--- args
-r
r.txt
--- stderr
r.txt:32768:2. Error! '}' expected
--- status 1

### a tag body of 65535 characters is too long
--- file r.txt noeol
<r> = <i 
--- file r.txt noeol repeat=65534
x
--- file r.txt
>
--- args
-r
r.txt
--- stderr
r.txt:1:65544. Error! '>' expected
--- status 1

### a byte-order mark at the start of a rule file is skipped, and columns count it
--- file r.ryn esc
\xef\xbb\xbf<box> = <div>
--- file s.ryn esc
\xef\xbb\xbfbox
--- file a.txt
<box>x</box>
--- args
-r
r.ryn
a.txt
-r
s.ryn
--- out a.txt.html
<div>x</div>
--- stderr
s.ryn:1:7. Error! '<' expected instead of 'box'
--- status 1
