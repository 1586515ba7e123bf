Conditions and loops: if, elif, else, end and while; comparisons, !, && and
||; defined; sections across text, tags, rule calls and groups; skipped text;
loops and their bound; the structure errors with their positions; sections
in rule expansions and included files; keywords hidden by variables.

### a chain takes the first part whose condition holds, else its else part
--- file a.txt
<\ var lang = "fr" >
<\ if lang == "de" >Willkommen<\ elif lang == "fr" >Bienvenue<\ else >Welcome<\ end >
<\ if 0 >a<\ elif 0 >b<\ elif 1 >c<\ elif 1 >d<\ else >e<\ end >
<\ if 0 >a<\ elif 0 >b<\ else >e<\ end >
<\ if 1 >a<\ elif 1 >b<\ else >e<\ end >
<\ if 0 >a<\ end >|<\ if 0 >a<\ elif 0 >b<\ end >|<\ if 1 >a<\ end >
--- args
a.txt
--- out a.txt.html

Bienvenue
c
e
a
||a
--- stderr
Warning. No rule file loaded

### after a part that was taken, the conditions of later parts are not read
--- file a.txt
<\ if 1 >a<\ elif nosuch == 1 / 0 >b<\ else >c<\ end >
<\ if 0 >a<\ elif 1 >b<\ elif nosuch == ">" >c<\ end >
--- args
a.txt
--- out a.txt.html
a
b
--- stderr
Warning. No rule file loaded

### integers compare as signed 32-bit numbers; a value alone is true unless 0
--- file a.txt
1 eq 1 <\ if 1 == 1 >T<\ else >F<\ end >
1 eq 2 <\ if 1 == 2 >T<\ else >F<\ end >
1 ne 2 <\ if 1 != 2 >T<\ else >F<\ end >
2 ne 2 <\ if 2 != 2 >T<\ else >F<\ end >
1 lt 2 <\ if 1 < 2 >T<\ else >F<\ end >
2 lt 1 <\ if 2 < 1 >T<\ else >F<\ end >
2 lt 2 <\ if 2 < 2 >T<\ else >F<\ end >
2 le 2 <\ if 2 <= 2 >T<\ else >F<\ end >
3 le 2 <\ if 3 <= 2 >T<\ else >F<\ end >
-1 lt 1 <\ if -1 < 1 >T<\ else >F<\ end >
min lt max <\ if -2147483647 - 1 < 2147483647 >T<\ else >F<\ end >
max+1 lt max <\ if 2147483647 + 1 < 2147483647 >T<\ else >F<\ end >
sums <\ var n = 4 ><\ if n * 2 == 2 + 6 >T<\ else >F<\ end >
0 <\ if 0 >T<\ else >F<\ end >
7 <\ if 7 >T<\ else >F<\ end >
-1 <\ if -1 >T<\ else >F<\ end >
n - 4 <\ if n - 4 >T<\ else >F<\ end >
--- args
a.txt
--- out a.txt.html
1 eq 1 T
1 eq 2 F
1 ne 2 T
2 ne 2 F
1 lt 2 T
2 lt 1 F
2 lt 2 F
2 le 2 T
3 le 2 F
-1 lt 1 T
min lt max T
max+1 lt max T
sums T
0 F
7 T
-1 T
n - 4 F
--- stderr
Warning. No rule file loaded

### strings compare byte by byte, a proper prefix being less; a value alone is true unless empty
--- file a.txt
a eq a <\ if "a" == 'a' >T<\ else >F<\ end >
a eq b <\ if "a" == "b" >T<\ else >F<\ end >
a ne b <\ if "a" != "b" >T<\ else >F<\ end >
ab lt abc <\ if "ab" < "abc" >T<\ else >F<\ end >
abc lt ab <\ if "abc" < "ab" >T<\ else >F<\ end >
b lt ab <\ if "b" < "ab" >T<\ else >F<\ end >
empty lt a <\ if "" < "a" >T<\ else >F<\ end >
a le a <\ if "a" <= "a" >T<\ else >F<\ end >
b le a <\ if "b" <= "a" >T<\ else >F<\ end >
A lt a <\ if "A" < "a" >T<\ else >F<\ end >
joined <\ var s = "ab" ><\ if s + "c" == "abc" >T<\ else >F<\ end >
empty <\ if "" >T<\ else >F<\ end >
0 <\ if "0" >T<\ else >F<\ end >
s <\ if s >T<\ else >F<\ end >
--- args
a.txt
--- out a.txt.html
a eq a T
a eq b F
a ne b T
ab lt abc T
abc lt ab F
b lt ab F
empty lt a T
a le a T
b le a F
A lt a T
joined T
empty F
0 T
s T
--- stderr
Warning. No rule file loaded

### bytes above 127 are greater than every ASCII byte
--- file a.txt esc
<\\ if "z" < "\xe9" >T<\\ else >F<\\ end ><\\ if "\xe9" < "z" >T<\\ else >F<\\ end >
--- args
a.txt
--- out a.txt.html
TF
--- stderr
Warning. No rule file loaded

### ! negates a whole test and && binds tighter than ||
--- file a.txt
not 0 <\ if !0 >T<\ else >F<\ end >
not 1 <\ if ! 1 >T<\ else >F<\ end >
not 1 eq 2 <\ if !1 == 2 >T<\ else >F<\ end >
not a eq a <\ if !"a" == "a" >T<\ else >F<\ end >
1 or 0 and 0 <\ if 1 || 0 && 0 >T<\ else >F<\ end >
0 and 0 or 1 <\ if 0 && 0 || 1 >T<\ else >F<\ end >
0 or 1 and 0 <\ if 0 || 1 && 0 >T<\ else >F<\ end >
1 and 1 and 0 <\ if 1 && 1 && 0 >T<\ else >F<\ end >
0 or 0 or 1 <\ if 0 || 0 || 1 >T<\ else >F<\ end >
tests <\ if 1 < 2 && "a" != "b" || !1 >T<\ else >F<\ end >
--- args
a.txt
--- out a.txt.html
not 0 T
not 1 F
not 1 eq 2 T
not a eq a F
1 or 0 and 0 T
0 and 0 or 1 T
0 or 1 and 0 F
1 and 1 and 0 F
0 or 0 or 1 T
tests T
--- stderr
Warning. No rule file loaded

### operators are single-character tokens, so blanks and line ends may split them
--- file a.txt
<\ if 1 = = 1 & & 2 ! = 3 | | 0 >T<\ end ><\ if 2 < = 2 >T<\ end ><\ if 1 =
= 1 >T<\ end >
--- args
a.txt
--- out a.txt.html
TTT
--- stderr
Warning. No rule file loaded

### one ! per test
--- file a.txt
<\ if !!1 >x<\ end >
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:8. Error! Expression expected
--- status 1

### a value that is no expression up to an operator or the end of the condition
--- file a.txt
<\ if 1 2 >x<\ end >
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:6. Error! Expression expected
--- status 1

### = not followed by = is no operator
--- file a.txt
<\ if 1 = 2 >x<\ end >
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:10. Error! ';' expected
--- status 1

### ! after a value must be followed by =
--- file a.txt
<\ if 1 ! 2 >x<\ end >
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:10. Error! ';' expected
--- status 1

### a single & is no operator
--- file a.txt
<\ if 1 & 2 >x<\ end >
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:10. Error! ';' expected
--- status 1

### a single | is no operator, also after a comparison
--- file a.txt
<\ if 1 == 1 | 2 >x<\ end >
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:15. Error! ';' expected
--- status 1

### comparisons do not chain
--- file a.txt
<\ if 1 == 1 == 1 >x<\ end >
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:15. Error! ';' expected
--- status 1

### an operator character after the right value is reported at that character
--- file a.txt
<\ var a = 1, b = 2, c = 3 ><\ if a < b <= c >x<\ end >
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:42. Error! ';' expected
--- status 1

### an integer against a string is a type mismatch naming the left value's type
--- file a.txt
<\ if 1 == "1" >x<\ end >
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:17. Error! Type mismatch: integer expected
--- status 1

### the type check applies also when the outcome is decided
--- file a.txt
<\ if 1 || "a" < 2 && 0 >x<\ end >
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:21. Error! Type mismatch: string expected
--- status 1

### every value is evaluated, left to right, when the outcome is decided
--- file p.txt
one
two
three
four
--- file a.txt
<\ open f = "p.txt", "r"; if 0 && f; end; echo f; if 1 || f == "x"; end; f; close f >
<\ if 1 || 1 / 0 >x<\ end >
--- args
a.txt
--- out a.txt.html
two
four

--- stderr
Warning. No rule file loaded
a.txt:2:11. Error! Expression expected
--- status 1

### defined is 1 when a variable of that name exists
--- file a.txt
<\ if defined draft >D<\ else >-<\ end >
<\ var draft = 0 ><\ if defined draft >D<\ else >-<\ end >
<\ echo defined draft + defined nosuch * 5, defined if >
<\ if !defined nosuch && defined draft >T<\ end >
--- args
-t
a.txt
--- out a.txt.html
-
D
1 0
T
--- stderr
Warning. No rule file loaded

### defined takes a name
--- file a.txt
<\ var n = 0; n = defined "n" >
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:30. Error! Name expected instead of 'n'
--- status 1

### a section spans text, tags, rule calls, comments, <pre> and several groups
--- file r.ryn
<b> = <div class="b">
<hi($w)> = [hi $w]
--- file a.txt
<\ var page = "about" >
<\ if page == "about" ><li class="here"><\ else ><li><\ end ><a href="about.html">About</a></li>
<\ if 1 ><b>in <hi(x)> box</b>
<!-- c --><pre>p</pre>
<\ echo "e" ><\ end >.
<\ if 0 ><b>in <hi(x)> box</b>
<!-- c --><pre>p</pre>
<\ echo "e" ><\ end >.
--- args
-r
r.ryn
a.txt
--- out a.txt.html

<li class="here"><a href="about.html">About</a></li>
<div class="b">in hi x
 box</div>
<!-- c --><pre>p</pre>
e.
.
--- stderr

### statements after the condition in the same group belong to the section
--- file a.txt
<\ if 0; echo 1; end; echo 2 ><\ if 1; echo 3; else; echo 4; end; echo 5 >
<\ if 0; echo 1; elif 1; echo 2; else; echo 3; end; echo 4 >
--- args
a.txt
--- out a.txt.html
235
24
--- stderr
Warning. No rule file loaded

### <\ end > inside a skipped comment, attribute value, <pre>, string or ! comment closes nothing
--- file a.txt
<\ if 0 >
<!-- <\ end > -->
<p title="<\ end >" class='<\ end >'>
<pre><\ end ></pre>
<\ echo "<\ end >", '<\ end >', "\"<\ end >" >
<\ ! <\ end >
>
<!DOCTYPE x "<\ end >"><? "<\ end >" ?>
<\ end >after
--- args
a.txt
--- out a.txt.html
after
--- stderr
Warning. No rule file loaded

### a quote behind a '<' in a skipped <pre> is text, and its end tag may hold blanks and line ends
--- file a.txt
<\ if 0 ><pre>a<'b <"c</"pre> < / pre
 >x<\ end >after
--- args
a.txt
--- out a.txt.html
after
--- stderr
Warning. No rule file loaded

### skipped text calls no rule, checks no tag and runs no statement
--- file r.ryn
<hi($w)> = [hi $w]
--- file a.txt
<\ if 0 ><hi(a, b)><hi>oops</x></div><nosuch("a>b")>
<\ inryn "nope.txt"; nosuch; echo 1 / 0 ><\ end >ok<hi(y)>
--- args
-v
-r
r.ryn
a.txt
--- out a.txt.html
okhi y

--- stderr
ryn 3.2
r.ryn:1:1. Loading rules from file r.ryn
r.ryn:1:19. Rule hi inserted.
a.txt:1:1. Preprocessing file a.txt into file a.txt.html
a.txt:2:55. Applying rule <hi>
a.txt:1:1. Ok.

### a skipped rule call's actual parameters are read as the call reads them
--- file r.ryn
<hi($w)> = [hi $w]
--- file a.txt
<hi("a\\")>|<\ if 0 ><hi("b\\")><\ end >ok
--- args
-r
r.ryn
a.txt
--- out a.txt.html
hi a\
|ok
--- stderr

### skipped text gives no scanner warning
--- file a.txt noeol
<\ if 0 ><\ echo 
--- file a.txt noeol repeat=65536
a
--- file a.txt noeol
, "
--- file a.txt noeol repeat=65536
b
--- file a.txt
" ><\ end >ok
--- args
a.txt
--- out a.txt.html
ok
--- stderr
Warning. No rule file loaded

### skipped end tags are read in text mode too
--- file a.txt
<b><\ if 0 ></b></i></ ><\ end ></b>
--- args
-t
a.txt
--- out a.txt.html
<b>
--- stderr
Warning. No rule file loaded

### sections nest in skipped text, and misplaced parts there are not reported
--- file a.txt
<\ if 0 ><\ if 1 >a<\ else >b<\ end ><\ while 1 >c<\ end ><\ if 0; elif 1; else; end >d<\ else >e<\ end >
<\ if 1 >x<\ else >y<\ else >z<\ elif 1 >w<\ end >
<\ while 0 ><\ else ><\ elif 1 ><\ end >|
--- args
a.txt
--- out a.txt.html
e
x
|
--- stderr
Warning. No rule file loaded

### a loop prints a countdown
--- file a.txt
<\ var n = 3; while 0 < n; echo n; dec n; end >
<\ var i = 0; while i < 3 >[<\ i; inc i >]<\ end >
--- args
a.txt
--- out a.txt.html
321
[0][1][2]
--- stderr
Warning. No rule file loaded

### loops nest
--- file a.txt
<\ var i = 0, j = 0; while i < 2; j = 0; while j < 3; echo i * 10 + j, ""; inc j; end; inc i; end >
--- args
-t
a.txt
--- out a.txt.html
0 1 2 10 11 12 
--- stderr
Warning. No rule file loaded

### a loop reads a file variable to its end
--- file posts.txt
first
second
--- file a.txt
<\ open f = "posts.txt", "r"; var line = f; while line >
<li><\ line ></li><\ line = f; end; close f >
--- args
a.txt
--- out a.txt.html

<li>first
</li>
<li>second
</li>
--- stderr
Warning. No rule file loaded

### a loop whose condition is false at once never runs its section
--- file a.txt
<\ var x = 0; while x; inc x; echo "never"; end; echo x ><\ while 0 >never<\ end >done
--- args
a.txt
--- out a.txt.html
0done
--- stderr
Warning. No rule file loaded

### a loop's condition holds at most 16777216 times in one entry
--- file a.txt
<\ while 1 >x<\ end >
--- args
a.txt
--- out a.txt.html noeol repeat=16777216
x
--- stderr
Warning. No rule file loaded
a.txt:1:9. Error! Loop repeated too often: maximum is 16777216
--- status 1

### sections nest without bound and do not count towards the nesting of rules
--- file r.ryn
<hi> = [hi]
--- file a.txt noeol repeat=100000
<\ if 1 >
--- file a.txt noeol
<hi>
--- file a.txt noeol repeat=100000
<\ end >
--- file a.txt noeol
|<\ if 0 >
--- file a.txt noeol repeat=100000
<\ while 1 >
--- file a.txt noeol repeat=100000
<\ end >
--- file a.txt noeol
<\ end >|<\ if 0 >
--- file a.txt noeol repeat=100000
<\ elif 0 >
--- file a.txt
<\ else >E<\ end >
--- args
-r
r.ryn
a.txt
--- out a.txt.html
hi
||E
--- stderr

### elif without an if section
--- file a.txt
<\ while 1 >x<\ elif 1 >
--- args
a.txt
--- out a.txt.html noeol
x
--- stderr
Warning. No rule file loaded
a.txt:1:21. Error! 'elif' without 'if'
--- status 1

### else without an if section
--- file a.txt
<\ else >
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:8. Error! 'else' without 'if'
--- status 1

### end without a section
--- file a.txt
<\ if 1 >a<\ end >b<\ end >
--- args
a.txt
--- out a.txt.html noeol
ab
--- stderr
Warning. No rule file loaded
a.txt:1:26. Error! 'end' without 'if' or 'while'
--- status 1

### elif after else
--- file a.txt
<\ if 0 >a<\ else >b<\ elif 1 >c<\ end >
--- args
a.txt
--- out a.txt.html noeol
b
--- stderr
Warning. No rule file loaded
a.txt:1:28. Error! 'elif' after 'else'
--- status 1

### a second else
--- file a.txt
<\ if 0 >a<\ else >b<\ else >c<\ end >
--- args
a.txt
--- out a.txt.html noeol
b
--- stderr
Warning. No rule file loaded
a.txt:1:28. Error! 'else' after 'else'
--- status 1

### a keyword statement of a section ends with ; or >
--- file a.txt
<\ if 1 >a<\ end x >
--- args
a.txt
--- out a.txt.html noeol
a
--- stderr
Warning. No rule file loaded
a.txt:1:19. Error! '>' expected instead of 'x'
--- status 1

### a text that ends with a section open names the innermost one
--- file a.txt
<\ if 1 >
  <\ while 0 >x<\ end ><\ while 1 >
x
--- args
a.txt
--- out a.txt.html

  
x
--- stderr
Warning. No rule file loaded
a.txt:2:32. Error! 'while' without 'end'
--- status 1

### sections opened in skipped text count for the end of the text
--- file a.txt
<\ if 0 >
<\ while 1 >
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:2:9. Error! 'while' without 'end'
--- status 1

### a text that ends in a skipped comment has only the open section's message
--- file a.txt
<\ if 0 ><!-- <\ end >
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:6. Error! 'if' without 'end'
--- status 1

### a text that ends in a skipped tag has only the open section's message
--- file a.txt
<\ if 0 ><p title="<\ end >
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:6. Error! 'if' without 'end'
--- status 1

### a text that ends in a skipped <pre> has only the open section's message
--- file a.txt
<\ if 0 ><pre><\ end ></ pre
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:6. Error! 'if' without 'end'
--- status 1

### a text that ends in a skipped string has only the open section's message
--- file a.txt
<\ while 0; echo "<\ end >
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:9. Error! 'while' without 'end'
--- status 1

### a section in a rule expansion begins and ends there
--- file r.ryn
<yn($c)> = [<\ if $c >yes<\ else >no<\ end >]
<open> = [<\ if 1 >open]
--- file a.txt
<yn(1)>/<yn(0)>
<\ if 1 ><yn("1 < 0")><\ end >
x <open>
--- args
-r
r.ryn
a.txt
--- out a.txt.html
yes
/no

no

x open
--- stderr
a.txt:3:6. Error! 'if' without 'end'
--- status 1

### an end in a rule expansion closes no section of the text that called it
--- file r.ryn
<close> = [<\ end >]
--- file a.txt
<\ if 1 >
<close>
--- args
-r
r.ryn
a.txt
--- out a.txt.html

--- stderr
a.txt:2:7. Error! 'end' without 'if' or 'while'
--- status 1

### a section in an included file begins and ends there
--- file b.txt
<\ if n == 1 >one<\ else >other<\ end >
--- file c.txt
c<\ end >
--- file a.txt
<\ var n = 1; inryn "b.txt"; n = 2; inryn "b.txt" >
<\ if 1 ><\ inryn "c.txt" ><\ end >
--- args
a.txt
--- out a.txt.html noeol
one
other

c
--- stderr
Warning. No rule file loaded
c.txt:1:8. Error! 'end' without 'if' or 'while'
--- status 1

### an included file that ends with a section open is reported in it
--- file b.txt
b
<\ while 0 ><\ end ><\ if 1 >
--- file a.txt
<\ inryn "b.txt" ><\ end >
--- args
a.txt
--- out a.txt.html
b

--- stderr
Warning. No rule file loaded
b.txt:2:26. Error! 'if' without 'end'
--- status 1

### variables named if, while and end hide the keywords
--- file a.txt
<\ var if = 1, while = 2, end = 3 ><\ if; while; end >
--- args
a.txt
--- out a.txt.html
123
--- stderr
Warning. No rule file loaded

### in skipped text a variable named like a keyword is a variable statement
--- file a.txt
<\ var if = 1 ><\ while 0 ><\ if ><\ end >a
<\ var end = 5 ><\ while 0 ><\ end ><\ end >b
--- args
a.txt
--- out a.txt.html
a
--- stderr
Warning. No rule file loaded
a.txt:2:25. Error! 'while' without 'end'
--- status 1

### a variable named defined hides the test
--- file a.txt
<\ var defined = 7, x = 1; echo defined; if defined == 7 >T<\ end >
<\ echo defined x >
--- args
a.txt
--- out a.txt.html
7T
--- stderr
Warning. No rule file loaded
a.txt:2:8. Error! Expression expected
--- status 1

### skipped text under -5 is read the way -5 reads it
--- table
-- a lone '<', script and style contents and backslashes in attribute values hide no group
   args -5
   file      |<\ if 0 >x < y <script>a<\ end >b</SCRIPT><my-w q="a\">r</my-w><style><\ end ></style><\ end >z
   out       |z
   stderr    |Warning. No rule file loaded
-- an unterminated script in skipped text is the open section's error
   args -5
   file      |<\ if 0 ><script><\ end >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:6. Error! 'if' without 'end'
   status 1
-- without -5 the same '<' opens a tag that runs to the group's '>'
   file      |<\ if 0 >a < b <\ end >c
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:6. Error! 'if' without 'end'
   status 1
