Notes under messages (-w): each error or warning may be followed by lines
"PATH:LINE:COLUMN. Note: TEXT" that point at its cause in the files the author
wrote. The message, the output and the status stay as they are without -w,
which the cases without it show.

### an error in a nested expansion maps back into the rule file, level by level
A column behind a substituted value maps as far behind the reference.
--- file r.txt
<inner($v)> = [<b>
saw $v, then</i>]
<outer($w)> = [<p>
  <inner("$w$w")></p>]
--- file a.txt
first
<outer(long)>
--- args
-w
-r
r.txt
a.txt
--- out a.txt.html noeol
first
<p>
  <b>
saw longlong, then</
--- stderr
a.txt:4:22. Error! End tag </i> does not match its begin tag <b>
r.txt:1:16. Note: <b> was opened here
r.txt:2:16. Note: in rule 'inner'
r.txt:4:3. Note: called here
r.txt:4:3. Note: in rule 'outer'
a.txt:2:1. Note: called here
--- status 1

### without -w the nested expansion's error stands alone
--- file r.txt
<inner($v)> = [<b>
saw $v, then</i>]
<outer($w)> = [<p>
  <inner("$w$w")></p>]
--- file a.txt
first
<outer(long)>
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
first
<p>
  <b>
saw longlong, then</
--- stderr
a.txt:4:22. Error! End tag </i> does not match its begin tag <b>
--- status 1

### an error two inclusions deep names each inclusion's keyword
--- file a.txt
<\ inryn "one.txt" >
--- file one.txt
one
  <\ var n = 1; inryn "two.txt" >
--- file two.txt
<b>
</i>
--- args
-w
a.txt
--- out a.txt.html noeol
one
  <b>
</
--- stderr
Warning. No rule file loaded
two.txt:2:4. Error! End tag </i> does not match its begin tag <b>
two.txt:1:1. Note: <b> was opened here
one.txt:2:17. Note: included here
a.txt:1:4. Note: included here
--- status 1

### without -w the inclusion's error stands alone
--- file a.txt
<\ inryn "one.txt" >
--- file one.txt
one
  <\ var n = 1; inryn "two.txt" >
--- file two.txt
<b>
</i>
--- args
a.txt
--- out a.txt.html noeol
one
  <b>
</
--- stderr
Warning. No rule file loaded
two.txt:2:4. Error! End tag </i> does not match its begin tag <b>
--- status 1

### a start tag from a text rule's body is noted in the rule file
--- file r.txt
<box> = <div class="box">
<card($t)> = [<section><h2>$t</h2>]
--- file a.txt
<box>
<card(x)>
</box>
--- args
-w
-r
r.txt
a.txt
--- out a.txt.html noeol
<div class="box">
<section><h2>x</h2>

</
--- stderr
a.txt:3:6. Error! End tag </div> does not match its begin tag <section>
r.txt:2:15. Note: <section> was opened here
--- status 1

### a start tag from a tag rule is noted at the call
--- file r.txt
<box> = <div class="box">
--- file a.txt
  <box>
</p>
--- args
-w
-r
r.txt
a.txt
--- out a.txt.html noeol
  <div class="box">
</
--- stderr
a.txt:2:4. Error! End tag </p> does not match its begin tag <div>
a.txt:1:3. Note: <div> was opened here
--- status 1

### without -w the mismatches stand alone
--- file r.txt
<box> = <div class="box">
<card($t)> = [<section><h2>$t</h2>]
--- file a.txt
<box>
<card(x)>
</box>
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
<div class="box">
<section><h2>x</h2>

</
--- stderr
a.txt:3:6. Error! End tag </div> does not match its begin tag <section>
--- status 1

### a reference that names no parameter is noted in the rule, through the calls
--- file r.txt
<card($title)> = [<h2>
$titel</h2>]
<wrap> = [x
 <card(a)>]
<d($x)> = <div id="$y">
--- file a.txt
a
<wrap>
--- args
-w
-r
r.txt
a.txt
--- out a.txt.html noeol
a
x
 
--- stderr
a.txt:4:7. Error! Invalid actual parameter: '$titel'
r.txt:2:1. Note: in rule 'card'
r.txt:4:2. Note: called here
r.txt:4:2. Note: in rule 'wrap'
a.txt:2:1. Note: called here
--- status 1

### a reference that names no parameter in a tag rule
--- file r.txt
<d($x)> = <div id="$y">
--- file a.txt
<d(1)>
--- args
-w
-r
r.txt
a.txt
--- out a.txt.html noeol
<div
--- stderr
a.txt:1:3. Error! Invalid actual parameter: '$y'
r.txt:1:20. Note: in rule 'd'
a.txt:1:1. Note: called here
--- status 1

### without -w a reference that names no parameter stands alone
--- file r.txt
<card($title)> = [<h2>
$titel</h2>]
<wrap> = [x
 <card(a)>]
--- file a.txt
a
<wrap>
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
a
x
 
--- stderr
a.txt:4:7. Error! Invalid actual parameter: '$titel'
--- status 1

### a wrong number of values names the counts and the definition
--- file r.txt
<!-- notes -->
<note($kind)> = <p class="note $kind">
--- file a.txt
<note(tip, warn)>
--- args
-w
-r
r.txt
a.txt
--- out a.txt.html noeol
<p
--- stderr
a.txt:1:17. Error! Wrong number of actual parameters
a.txt:1:17. Note: rule 'note' takes 1, the call gives 2
r.txt:2:1. Note: defined here
--- status 1

### a wrong number of values inside an expansion, read as tokens
--- file r.txt
<two($a, $b)> = [$a+$b]
<wrap> = [x <two(
  one)>]
--- file a.txt
<wrap>
--- args
-w
-r
r.txt
a.txt
--- out a.txt.html noeol
x 
--- stderr
a.txt:2:7. Error! Wrong number of actual parameters
r.txt:3:7. Note: rule 'two' takes 2, the call gives 1
r.txt:1:1. Note: defined here
r.txt:3:7. Note: in rule 'wrap'
a.txt:1:1. Note: called here
--- status 1

### a rule's body that calls the rule itself notes the call
An element named like the rule, meant to be written as it stands, is a call.
--- file r.txt
<entry($t)> = [<entry><title>$t</title></entry>]
--- file a.txt
<entry(x)>
--- args
-w
-r
r.txt
a.txt
--- out a.txt.html noeol
--- stderr
a.txt:1:8. Error! '(' expected instead of '>'
r.txt:1:16. Note: '<entry' here is a call of rule 'entry', inside its own expansion
r.txt:1:23. Note: in rule 'entry'
a.txt:1:1. Note: called here
--- status 1

### an unquoted value that holds a byte no name holds is noted with the value quoted
--- file r.txt
<card($a, $b)> = [<img src="$b" alt="$a">]
--- file a.txt
<card(galette, img/galette.jpg )>
--- args
-w
-r
r.txt
a.txt
--- out a.txt.html noeol
--- stderr
a.txt:1:20. Error! ',' expected instead of '/'
a.txt:1:16. Note: a value holding '/' is written in quotes: "img/galette.jpg"
--- status 1

### a value that begins with a byte no name holds is noted with the value quoted
--- file r.txt
<card($a, $b)> = [<img src="$b" alt="$a">]
--- file a.txt
<card(x,
  -1)>
--- args
-w
-r
r.txt
a.txt
--- out a.txt.html noeol
--- stderr
a.txt:2:4. Error! Invalid actual parameter: '-'
a.txt:2:3. Note: a value holding '-' is written in quotes: "-1"
--- status 1

### without -w the values and the call stand alone
--- file r.txt
<card($a, $b)> = [<img src="$b" alt="$a">]
<entry($t)> = [<entry><title>$t</title></entry>]
--- file a.txt
<entry(x)>
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
--- stderr
a.txt:1:8. Error! '(' expected instead of '>'
--- status 1

### without -w a wrong number of values stands alone
--- file r.txt
<!-- notes -->
<note($kind)> = <p class="note $kind">
--- file a.txt
<note(tip, warn)>
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
<p
--- stderr
a.txt:1:17. Error! Wrong number of actual parameters
--- status 1

### a start tag named like no rule but followed by '(' is warned of, with a near rule
The tags are handled as without -w.
--- file r.txt
<note($kind)> = <p class="note $kind">
<tip> = [T]
--- file a.txt
<nte(tip)>x</nte> <zzz(1)></zzz> <ntoe(x)></ntoe><no(1)></no><note(1)></>
--- args
-w
-r
r.txt
a.txt
--- out a.txt.html
<nte(tip)>x</nte> <zzz(1)></zzz> <ntoe(x)></ntoe><no(1)></no><p class="note 1"></p>
--- stderr
a.txt:1:1. Warning. Tag <nte( names no rule
a.txt:1:1. Note: did you mean 'note'?
a.txt:1:19. Warning. Tag <zzz( names no rule
a.txt:1:34. Warning. Tag <ntoe( names no rule
a.txt:1:34. Note: did you mean 'note'?
a.txt:1:50. Warning. Tag <no( names no rule
a.txt:1:50. Note: did you mean 'note'?

### a start tag named like no rule is warned of once at its place, however often it is read
A loop reads it in each round, and each call of a rule reads its body again.
--- file r.txt
<card($n)> = [<div>$n</div>]
<li($t)> = [<crad($t)>]
--- file a.txt
<\ var i = 3; while 0 < i >
<crad(x)></crad>
<\ dec i; end >
<crad(y)></crad><li(a)><li(b)>
--- args
-w
-r
r.txt
a.txt
--- out a.txt.html

<crad(x)></crad>

<crad(x)></crad>

<crad(x)></crad>

<crad(y)></crad><crad(a)>
<crad(b)>

--- stderr
a.txt:2:1. Warning. Tag <crad( names no rule
a.txt:2:1. Note: did you mean 'card'?
a.txt:4:1. Warning. Tag <crad( names no rule
a.txt:4:1. Note: did you mean 'card'?
a.txt:4:1. Warning. Tag <crad( names no rule
r.txt:2:13. Note: did you mean 'card'?
r.txt:2:13. Note: in rule 'li'
a.txt:4:17. Note: called here

### a rule file that ends inside a comment or a body notes where it began
--- file c.txt
<a> = [x]
  <!-- open
--- args
-w
-r
c.txt
--- stderr
c.txt:3:1. Error! EOF inside a comment
c.txt:2:3. Note: the comment began here
--- status 1

### a rule body that runs to the end of the file notes its opening character
--- file b.txt
<a> = [x]
<b> = <p
 class="x"
--- args
-w
-r
b.txt
--- stderr
b.txt:4:1. Error! EOF inside a tag
b.txt:2:7. Note: the tag began here
--- status 1

### an inbody file whose body tag never ends notes the tag
--- file a.txt
<\ inbody "b.html" >
--- file b.html
head
<body
 class="x"
--- args
-w
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
b.html:1:1. Error! EOF inside a tag
b.html:2:1. Note: the tag began here
a.txt:1:4. Note: included here
--- status 1

### a source file that cannot be opened is noted as named on the command line
--- args
-w
-r
r.txt
none.txt
--- file r.txt
<a> = [x]
--- stderr
none.txt:1:1. Error! Can't open file 'none.txt'
none.txt:1:1. Note: named on the command line as a source file
--- status 1

### a rule file that cannot be opened is noted as named by -r
--- args
-w
-r
none.ryn
--- stderr
none.ryn:1:1. Error! Can't open file 'none.ryn'
none.ryn:1:1. Note: named on the command line by -r
--- status 1

### an output that cannot be opened is noted as named by -o
--- file r.txt
<a> = [x]
--- file a.txt
x
--- args
-w
-r
r.txt
-o
no/a.html
a.txt
--- stderr
a.txt:1:1. Error! Can't open file 'no/a.html'
a.txt:1:1. Note: named on the command line by -o
--- status 1

### the output of -i that cannot be opened is noted as named by -i, without a place
--- args
-w
-r
r.txt
-i
x
no/a.html
--- file r.txt
<a> = [x]
--- stderr
Error! Can't open file 'no/a.html'
Note: named on the command line by -i
--- status 1

### a dependency file that cannot be written is noted as named by -M
--- file r.txt
<a> = [x]
--- file a.txt
x
--- args
-w
-M
no/a.d
-r
r.txt
a.txt
--- out a.txt.html
x
--- stderr
a.txt:1:1. Error! Can't open file 'no/a.d'
a.txt:1:1. Note: named on the command line by -M
--- status 1

### a missing argument file is noted as named on the command line under -w
--- args
-w
@nope
--- stderr
Error! Can't open file 'nope'
Note: named on the command line as an argument file
--- status 1

### a file that an inclusion names is not noted as named on the command line
--- file a.txt
<\ inryn "none.txt" >
--- args
-w
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:22. Error! Can't open file 'none.txt'
--- status 1

### texts that end inside a construct note where it began
--- table
-- a comment
   args      -w
   file      |<p><!-- x
   out       |<p><!-- x
   stderr    |Warning. No rule file loaded
             |a.txt:2:1. Error! Invalid html comment tag
             |a.txt:1:4. Note: the comment began here
   status    1
-- the same without -w
   file      |<p><!-- x
   out       |<p><!-- x
   stderr    |Warning. No rule file loaded
             |a.txt:2:1. Error! Invalid html comment tag
   status    1
-- a quoted attribute value
   args      -w
   file      |<p id=x
             |  title="a
   out       |<p id=x
             |  title="a
   stderr    |Warning. No rule file loaded
             |a.txt:3:1. Error! EOF inside a string
             |a.txt:2:9. Note: the string began here
   status    1
-- the same without -w
   file      |<p id=x
             |  title="a
   out       |<p id=x
             |  title="a
   stderr    |Warning. No rule file loaded
             |a.txt:3:1. Error! EOF inside a string
   status    1
-- a tag outside quotes
   args      -w
   file      |x <p title='a'
   out       |x <p title='a'
   stderr    |Warning. No rule file loaded
             |a.txt:2:1. Error! EOF inside a string
             |a.txt:1:3. Note: the tag began here
   status    1
-- the same without -w
   file      |x <p title='a'
   out       |x <p title='a'
   stderr    |Warning. No rule file loaded
             |a.txt:2:1. Error! EOF inside a string
   status    1
-- a pre element
   args      -w
   file      |<pre>x
   out       |<pre>x
   stderr    |Warning. No rule file loaded
             |a.txt:2:1. Error! EOF inside a tag
             |a.txt:1:1. Note: the tag began here
   status    1
-- the same without -w
   file      |<pre>x
   out       |<pre>x
   stderr    |Warning. No rule file loaded
             |a.txt:2:1. Error! EOF inside a tag
   status    1
-- a raw-text element under -5
   args      -5 -w
   file      | <script>x
   out       | <script>x
   stderr    |Warning. No rule file loaded
             |a.txt:2:1. Error! EOF inside a tag
             |a.txt:1:2. Note: the tag began here
   status    1
-- a CDATA section under -x
   args      -x -w
   file      |<a>
             |  <![CDATA[ x
   out       |<a>
             |  <![CDATA[ x
   stderr    |Warning. No rule file loaded
             |a.txt:3:1. Error! EOF inside a CDATA section
             |a.txt:2:3. Note: the section began here
   status    1
-- a string in a directive group: one warning, though two attempts read it
   args      -w
   file      |<\ echo "abc
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:2:1. Warning. EOF inside a string
             |a.txt:1:9. Note: the string began here
             |a.txt:1:8. Error! Expression expected
   status    1
-- the same without -w
   file      |<\ echo "abc
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:2:1. Warning. EOF inside a string
             |a.txt:1:8. Error! Expression expected
   status    1
-- tags never closed under -5
   args      -5 -w
   file      |<div>
             | <b>x</b><em>
   out       |<div>
             | <b>x</b><em>
   stderr    |Warning. No rule file loaded
             |a.txt:3:1. Warning. Tag <em> is never closed
             |a.txt:2:10. Note: <em> was opened here
             |a.txt:3:1. Warning. Tag <div> is never closed
             |a.txt:1:1. Note: <div> was opened here
-- the same without -w
   args      -5
   file      |<div>
             | <b>x</b><em>
   out       |<div>
             | <b>x</b><em>
   stderr    |Warning. No rule file loaded
             |a.txt:3:1. Warning. Tag <em> is never closed
             |a.txt:3:1. Warning. Tag <div> is never closed

### names in directives that name no variable, or one of the other type
--- table
-- a misspelt variable, with the nearest defined name
   args      -w
   file      |<\ var price = 3, prince = 1; echo pirce >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:35. Error! Expression expected
             |a.txt:1:36. Note: no variable named 'pirce'; did you mean 'price'?
   status    1
-- the same without -w
   file      |<\ var price = 3, prince = 1; echo pirce >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:35. Error! Expression expected
   status    1
-- an unknown name with none near it, later in a condition
   args      -w
   file      |<\ var s = "a"; if s == "a" && total; end >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:31. Error! Expression expected
             |a.txt:1:32. Note: no variable named 'total'; it could be defined with -D total=...
   status    1
-- an integer variable in a string sum
   args      -w
   file      |<\ var year = 2026; echo "(c) " + year >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:25. Error! Expression expected
             |a.txt:1:35. Note: 'year' is an integer; 'string year' converts it
   status    1
-- the same without -w
   file      |<\ var year = 2026; echo "(c) " + year >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:25. Error! Expression expected
   status    1
-- a string variable in an integer sum; converted operands pass
   args      -w
   file      |<\ var n = 1, s = "2"; echo n + int s + #s + s >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:28. Error! Expression expected
             |a.txt:1:46. Note: 's' is a string; 'int s' converts it
   status    1
-- a misspelt variable after esc, as after string
   args      -w -D title=x
   file      |<\ echo esc titel >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:8. Error! Expression expected
             |a.txt:1:13. Note: no variable named 'titel'; did you mean 'title'?
   status    1
-- esc takes a string, not an integer
   args      -w
   file      |<\ var n = 1; echo esc n >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:19. Error! Expression expected
             |a.txt:1:24. Note: 'n' is an integer; 'string n' converts it
   status    1
-- the name after defined is no variable to look up
   args      -w
   file      |<\ var s = "a"; echo defined nothing + s >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:21. Error! Expression expected
             |a.txt:1:40. Note: 's' is a string; 'int s' converts it
   status    1
-- a variable printed by its name alone, defined nowhere: no keyword is suggested
   args      -w
   file      |<\ year >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:8. Error! 'year' is not a valid function or variable
             |a.txt:1:4. Note: it could be defined with -D year=...
   status    1
-- a variable printed by its name alone, with a variable near it
   args      -w
   file      |<\ var yaer = 1; yeer >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:22. Error! 'yeer' is not a valid function or variable
             |a.txt:1:18. Note: did you mean 'yaer'?
   status    1
-- a misspelt keyword where a statement begins
   args      -w
   file      |<\ var price = 1; ecoh price >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:23. Error! 'ecoh' is not a valid function or variable
             |a.txt:1:19. Note: did you mean 'echo'?
   status    1
-- a misspelt variable inside an integer expression
   args      -w
   file      |<\ var price = 1; price = 2 * pirce >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:36. Error! 'pirce' is not a valid function or variable
             |a.txt:1:31. Note: did you mean 'price'?
   status    1
-- a name defined nowhere inside an integer expression
   args      -w
   file      |<\ var price = 1; price = 2 * year >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:35. Error! 'year' is not a valid function or variable
             |a.txt:1:31. Note: it could be defined with -D year=...
   status    1
-- the same without -w
   file      |<\ var price = 1; price = 2 * pirce >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:36. Error! 'pirce' is not a valid function or variable
   status    1

### a directive group or a section that ran on past what was meant to end it
--- table
-- a comment that took the group's '>'
   args      -w
   file      |<\ ! a comment >
             |<p>hi</p>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:2:2. Error! Name expected instead of '<'
             |a.txt:1:4. Note: the comment here runs to the end of its line, '>' included
   status    1
-- the same without -w
   file      |<\ ! a comment >
             |<p>hi</p>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:2:2. Error! Name expected instead of '<'
   status    1
-- a comment without '>' is no cause
   args      -w
   file      |<\ ! a comment
             |<p>hi</p>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:2:2. Error! Name expected instead of '<'
   status    1
-- an if inside a loop that took the loop's end
   args      -w
   file      |<\ var n = 2; while 0 < n >
             |<\ if n == 1 >one
             |<\ dec n; end >
   out noeol |
             |
             |
   stderr    |Warning. No rule file loaded
             |a.txt:1:20. Error! 'while' without 'end'
             |a.txt:2:4. Note: this 'if' was closed by the 'end' at 3:11; an 'end' of its own may be missing
   status    1
-- the same without -w
   file      |<\ var n = 2; while 0 < n >
             |<\ if n == 1 >one
             |<\ dec n; end >
   out noeol |
             |
             |
   stderr    |Warning. No rule file loaded
             |a.txt:1:20. Error! 'while' without 'end'
   status    1
-- an if skipped with its loop, its end taken from the loop
   args      -w
   file      |<\ while 0 >
             |<\ if 1 >
             |x <\ end >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:9. Error! 'while' without 'end'
             |a.txt:2:4. Note: this 'if' was closed by the 'end' at 3:6; an 'end' of its own may be missing
   status    1
-- an if that ends on its own line took nothing
   args      -w
   file      |<\ while 0 >
             |<\ if 1 > x <\ end >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:9. Error! 'while' without 'end'
   status    1

### the fault of a value that an attempt hid is noted under "Expression expected"
--- table
-- a substring out of range in echo
   args      -w
   file      |<\ var s = "abcde"; echo s[2:6] >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:25. Error! Expression expected
             |a.txt:1:32. Note: String index out of range: 6
   status    1
-- the same without -w
   file      |<\ var s = "abcde"; echo s[2:6] >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:25. Error! Expression expected
   status    1
-- in let, in a condition and in a string sum
   args      -w
   file      |<\ var s = "abcde"; let t = s[2:3]; if s[1:1] == "a"; echo "x" + s[0:2]; end >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:59. Error! Expression expected
             |a.txt:1:70. Note: String index out of range: 0
   status    1
-- an empty value's first bytes
   args      -w
   file      |<\ var date = ""; echo date[1:4] >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:23. Error! Expression expected
             |a.txt:1:33. Note: String index out of range: 4
   status    1
-- a division by zero in an integer sum turned string
   args      -w
   file      |<\ var n = 0; echo 5 / n + "x" >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:19. Error! Expression expected
             |a.txt:1:27. Note: Division by zero
   status    1
-- an assignment reads strictly: the fault is the message
   args      -w
   file      |<\ var s = "abcde", t = ""; t = s[2:6] >
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:39. Error! String index out of range: 6
   status    1

### a record of fewer fields is an error at the end of its line, noted at the statement under -w
The whole file is read before the first round runs.
--- file p.txt
bun|120|soft

tart|350
--- file m.txt
<ul>
<\ for name, cents, text in "p.txt", "|" ><li><\ name ></li><\ end >
</ul>
--- args
-w
m.txt
--- out m.txt.html
<ul>
--- stderr
Warning. No rule file loaded
p.txt:3:9. Error! Record of 2 fields where 3 are named
m.txt:2:4. Note: the names are given here
--- status 1

### a header line that is no field is an error in the file, noted at the statement that reads it
--- file post.md
title: Hello
this is no field
--- file bad.txt
<\ header p = "post.md" >
--- args
-w
bad.txt
--- out bad.txt.html
--- stderr
Warning. No rule file loaded
post.md:2:1. Error! Header line without 'key: value'
bad.txt:1:4. Note: read here
--- status 1

### an invalid date that a loop read is noted at its place in the data file
--- file dd.txt
bun|2025-02-30
--- file df.txt
<\ for n, d in "dd.txt", "|"; format x = d, "%Y"; end >
--- args
-w
df.txt
--- out df.txt.html
--- stderr
Warning. No rule file loaded
df.txt:1:42. Error! Invalid date: '2025-02-30'
dd.txt:1:5. Note: 'd' was read here
--- status 1

### an invalid date read from a header is noted at its value in the header
--- file pp/a.md
title: x
date:  2025-13-01

b
--- file hf.txt
<\ for f in files "pp/*.md", header p.; format x = p.date, "%Y"; end >
--- args
-w
hf.txt
--- out hf.txt.html
--- stderr
Warning. No rule file loaded
hf.txt:1:52. Error! Invalid date: '2025-13-01'
pp/a.md:2:8. Note: 'p.date' was read here
--- status 1

### a value read from a line of a file names that line when it fails a substring
The blank second line gives an empty value; each line read counts, a read
without a line end too.
--- file posts.txt
title: Opening

date: 2026-05-01
--- file a.txt
<\ open f = "posts.txt", "r"; while !eof f; split line f, ": ", key, value; echo value[1:4]; end >
--- args
-w
a.txt
--- out a.txt.html noeol
Open
--- stderr
Warning. No rule file loaded
a.txt:1:81. Error! Expression expected
a.txt:1:92. Note: String index out of range: 4
posts.txt:2:1. Note: 'value' was read here
--- status 1

### a variable given another value forgets the line its old one was read from
--- file posts.txt
title: Opening
--- file a.txt
<\ open f = "posts.txt", "r"; let t = line f, n = line f; let t = "x", s = t; echo t + n + s[1:4] >
--- args
-w
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:83. Error! Expression expected
a.txt:1:98. Note: String index out of range: 4
--- status 1
