Rule calls: actual parameters, substitution in and out of quotes, text rules
processed in place of the call, tag rules written as their tag, the numbering
of expansion lines and the open-tag stack shared with the document.

### a text rule is replaced by its expansion, processed as document text
--- file r.txt esc
<greet($who)> = [Hello, $who!]
<em($x)> = <em class="$x">
<inner($v)> = [<em(v)>$v</em> caf\xe9]
<outer($v)> = [<!-- c --><inner("$v")>!]
--- file a.txt
Say <greet("my friend")>! <greet("")> <greet(you)><greet(12)><greet("a\"b")>
<outer(deep)>
--- args
-v
-r
r.txt
a.txt
--- out a.txt.html
Say Hello, my friend!
! Hello, !
 Hello, you!
Hello, 12!
Hello, a"b!

<!-- c --><em class="v">deep</em> caf&eacute;
!

--- stderr
ryn 3.2
r.txt:1:1. Loading rules from file r.txt
r.txt:1:31. Rule greet inserted.
r.txt:2:27. Rule em inserted.
r.txt:3:36. Rule inner inserted.
r.txt:4:41. Rule outer inserted.
a.txt:1:1. Preprocessing file a.txt into file a.txt.html
a.txt:1:11. Applying rule <greet>
a.txt:1:33. Applying rule <greet>
a.txt:1:45. Applying rule <greet>
a.txt:1:57. Applying rule <greet>
a.txt:1:68. Applying rule <greet>
a.txt:2:7. Applying rule <outer>
a.txt:2:17. Applying rule <inner>
a.txt:2:4. Applying rule <em>
a.txt:1:1. Ok.

### the rest of a text rule call's tag is written after the expansion
--- file r.txt
<hi> = [Hello]
--- file a.txt
<hi class="x">|<hi(1)>|< hi
 "a>b" >|
--- args
-r
r.txt
a.txt
--- out a.txt.html
Hello
 class="x"|Hello
(1)|Hello

 "a>b" |

### a tag rule is written as its tag, and its end tag in any form closes it
--- file r.txt
<box> = <div class="box">
<pbox($id)> = <div id="$id" class="box">
--- file a.txt
<box>a</box> <box>b</div> <box>c</> <box id="x">d</box>
<pbox(main) style="x">text</pbox> <pbox("a b")><box></></pbox>
--- args
-r
r.txt
a.txt
--- out a.txt.html
<div class="box">a</div> <div class="box">b</div> <div class="box">c</div> <div class="box" id="x">d</div>
<div id="main" class="box" style="x">text</div> <div id="a b" class="box"><div class="box"></div></div>

### a tag rule's expansion is written raw, its line splits leaving nothing
--- file r.txt esc
<d> = <div
class="x">
<p($t)> = <p title="a
b $t" data-x=\xe9>
--- file a.txt
<d></d>|<p(1)></p>
--- args
-r
r.txt
a.txt
--- out a.txt.html esc
<divclass="x"></div>|<p title="a\nb 1" data-x=\xe9></p>

### a tag rule with a void tag name still needs its end tag
--- file r.txt
<rule> = <hr class="x">
--- file a.txt
<rule>a</rule><rule>b</hr><rule></><hr>
--- args
-r
r.txt
a.txt
--- out a.txt.html
<hr class="x">a</hr><hr class="x">b</hr><hr class="x"></hr><hr>

### a start tag followed by '(' that names no rule is a tag like any other
Without -w nothing is said of it (under -w it is warned of; notes.t).
--- file r.txt
<note($kind)> = <p class="note $kind">
<tip> = [T]
--- file a.txt
<nte(tip)>x</nte> <zzz(1)></zzz> <ntoe(x)></ntoe><no(1)></no><note(1)></>
--- args
-r
r.txt
a.txt
--- out a.txt.html
<nte(tip)>x</nte> <zzz(1)></zzz> <ntoe(x)></ntoe><no(1)></no><p class="note 1"></p>

### a rule without parameters leaves a parenthesis to the tag
--- file r.txt
<box> = <div class="box">
--- file a.txt
<box(1)></box>
--- args
-r
r.txt
a.txt
--- out a.txt.html
<div class="box"(1)></div>

### a rule named pre is applied like any rule
--- file r.txt
<pre> = [P <b>x</b>]
--- file a.txt
<pre>|<PRE><b></PRE>
--- args
-r
r.txt
a.txt
--- out a.txt.html
P <b>x</b>
|<PRE><b></pre>

### references: $ everywhere, ^ outside quotes, a backslash shields the next character
--- file r.txt
<t(^t)> = [<a title="^t">^t</a>]
<u($t)> = [<a title="$t">$t</a>]
<ap(^t, $s)> = [It's ^t and $s]
<bq(^t)> = [\"^t \^t \$t]
<mq(^t)> = ["a'^t"^t '"^t'^t]
<val($a, ^b)> = [$a ^b]
<pg($page)> = [$page.html $page-2 $page_x]
<us($a, $a_b)> = [$a_b]
<lone($)> = [($)]
<dup($a, $a)> = [$a$a]
<price> = [Price: \$5]
--- file a.txt
<t(V)>
<u(V)>
<ap(V, S)>
<bq(V)>
<mq(V)>
<val("\"^b", V)>
<pg(index)>
<us(A, B)>
<lone(V)>
<dup(x, y)>
<price>
--- out a.txt.html
<a title="^t">V</a>

<a title="V">V</a>

It's ^t and S

\"V \^t \$t

"a'^t"V '"^t'V

"^b V

index.html index-2 index_x

A_b

(V)

xx

Price: \$5

--- args
-r
r.txt
a.txt

### a line end inside quotes does not split the expansion
--- file r.txt
<nl> = [a"b
c"d
<b>e</i>]
--- file a.txt
first
<nl>
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
first
a"b
c"d
<b>e</
--- stderr
a.txt:3:8. Error! End tag </i> does not match its begin tag <b>
--- status 1

### expansion lines are numbered from the line on which the call's name ends
--- file r.txt
<m($a, $b)> = [$a+$b
<i>$b</b>]
--- file a.txt
x <m
  (a,
   "b")> y
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
x a+b
<i>b</
--- stderr
a.txt:2:8. Error! End tag </b> does not match its begin tag <i>
--- status 1

### a call spread over lines expands in place
--- file r.txt
<m($a, $b)> = [$a+$b
<i>$b</i>]
--- file a.txt
x <m
  (a,
   "b")> y
--- args
-r
r.txt
a.txt
--- out a.txt.html
x a+b
<i>b</i>
 y

### a reference that names no formal parameter shows the line being built and the call's column
--- file r.txt
<bad($a)> = [ok
still $a
$zz]
--- file a.txt
one
two
  <bad(
1)>
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
one
two
  
--- stderr
a.txt:5:7. Error! Invalid actual parameter: '$zz'
--- status 1

### a reference with no formal of its text ends the run
--- file r.txt
<q> = [Price: $5]
--- file a.txt
ab <q>
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
ab 
--- stderr
a.txt:1:6. Error! Invalid actual parameter: '$5'
--- status 1

### a formal is referenced only with its own sigil
--- file r.txt
<cross(^t)> = [$t]
--- file a.txt
<cross(x)>
--- args
-r
r.txt
a.txt
--- stderr
a.txt:1:7. Error! Invalid actual parameter: '$t'
--- status 1

### a call of a rule with parameters needs '('
--- file r.txt
<greet($who)> = [Hello, $who!]
--- file a.txt
<greet>
--- args
-r
r.txt
a.txt
--- stderr
a.txt:1:8. Error! '(' expected instead of '>'
--- status 1

### more actual parameters than formal ones
--- file r.txt
<greet($who)> = [Hello, $who!]
--- file a.txt
<greet(a, b)>
--- args
-r
r.txt
a.txt
--- stderr
a.txt:1:13. Error! Wrong number of actual parameters
--- status 1

### fewer actual parameters than formal ones
--- file r.txt
<two($a, $b)> = [$a$b]
--- file a.txt
<two("a")>
--- args
-r
r.txt
a.txt
--- stderr
a.txt:1:10. Error! Wrong number of actual parameters
--- status 1

### an actual parameter is a name or a string
--- file r.txt
<greet($who)> = [Hello, $who!]
--- file a.txt
<greet(-1)>
--- args
-r
r.txt
a.txt
--- stderr
a.txt:1:9. Error! Invalid actual parameter: '-'
--- status 1

### a tag rule writes its tag before its actual parameters are read
--- file r.txt
<box($id)> = <div id="$id">
--- file a.txt
<box($x)>
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
<div
--- stderr
a.txt:1:8. Error! Invalid actual parameter: '$x'
--- status 1

### actual parameters are separated by commas
--- file r.txt
<two($a, $b)> = [$a$b]
--- file a.txt
<two(a b)>
--- args
-r
r.txt
a.txt
--- stderr
a.txt:1:9. Error! ',' expected instead of 'b'
--- status 1

### the end of the text inside a parameter list
--- file r.txt
<two($a, $b)> = [$a$b]
--- file a.txt
<two(a,
--- args
-r
r.txt
a.txt
--- stderr
a.txt:2:1. Error! Invalid actual parameter: ','
--- status 1

### the end of the text right after a call's name
--- file r.txt
<two($a, $b)> = [$a$b]
--- file a.txt
<two
--- args
-r
r.txt
a.txt
--- stderr
a.txt:2:1. Error! Invalid actual parameter: 'two'
--- status 1

### a construct begun in an expansion must end in it
--- file r.txt
<u> = [<b]
--- file a.txt
<u>>
--- args
-r
r.txt
a.txt
--- out a.txt.html esc noeol
<b\n
--- stderr
a.txt:2:1. Error! EOF inside a string
--- status 1

### a comment begun in an expansion must end in it
--- file r.txt
<c> = [<!-- x]
--- file a.txt
<c> -->
--- args
-r
r.txt
a.txt
--- out a.txt.html esc noeol
<!-- x\n
--- stderr
a.txt:2:1. Error! Invalid html comment tag
--- status 1

### the text of an expansion ends where the body ends
--- file r.txt
<lt> = [a <]
--- file a.txt
<lt>
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
a 
--- stderr
a.txt:2:1. Error! Name expected instead of 'lt'
--- status 1

### the last reference of a body is the token before the end of its expansion
--- file r.txt
<lt($a, $b)> = [$b $a <]
--- file a.txt
<lt(x, y)>
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
y x 
--- stderr
a.txt:2:1. Error! Name expected instead of '$a'
--- status 1

### after an expansion without markup the token text is its body's last reference
--- file r.txt
<two($a, $b)> = [$b $a]
--- file a.txt
<two(x, y)><
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
y x

--- stderr
a.txt:2:1. Error! Name expected instead of '$a'
--- status 1

### after an expansion without references the token text is the call's ')'
--- file r.txt
<none($a)> = [hi]
--- file a.txt
<none(x)> <
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
hi
 
--- stderr
a.txt:2:1. Error! Name expected instead of ')'
--- status 1

### after a call without parameters the token text is the rule's name
--- file r.txt
<bare> = [hi]
--- file a.txt
<bare> <
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
hi
 
--- stderr
a.txt:2:1. Error! Name expected instead of 'bare'
--- status 1

### after a call the start tag read last gives the token text
--- file r.txt
<two($a, $b)> = [$b $a]
--- file a.txt
<two(x, y)> <b>text<
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
y x
 <b>text
--- stderr
a.txt:2:1. Error! Name expected instead of 'b'
--- status 1

### after a call an end tag read last leaves its '>'
--- file r.txt
<two($a, $b)> = [$b $a]
--- file a.txt
<two(x, y)> <b>x</b> <
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
y x
 <b>x</b> 
--- stderr
a.txt:2:1. Error! Name expected instead of '>'
--- status 1

### a call read after tags gives the token text again
--- file r.txt
<two($a, $b)> = [$b $a]
--- file a.txt
<b><two(x, y)></b><two(x,y)> <
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
<b>y x
</b>y x
 
--- stderr
a.txt:2:1. Error! Name expected instead of '$a'
--- status 1

### calls with eight and with nine actual parameters
Values in any order of reference, one of them used three times; a
missing value is reported at the call's ')'.
--- file r.txt
<many($a, $b, $c, $d, $e, $f, $g, $h)> = [$h$g$f$e$d$c$b$a $a$a]
<more($a, $b, $c, $d, $e, $f, $g, $h, $i)> = [$i$h$g$f$e$d$c$b$a $a$a]
<some($a, $b, $c)> = [$c-$a]
--- file a.txt
<many(1, 2, 3, 4, 5, 6, 7, 8)>|<more(1,2,3,4,5,6,7,8,9)>|<some(x, "long value", "z")>
<many(1, 2, 3, 4, 5, 6, 7)>
--- args
-r
r.txt
a.txt
--- out a.txt.html
87654321 11
|987654321 11
|z-x

--- stderr
a.txt:2:27. Error! Wrong number of actual parameters
--- status 1

### expansions are written whole where the output's buffer fills
Some two MB of output in many short expansions: the buffer is written out
in the middle of some of them.
--- file w.txt
<w($x)> = [($x)]
<v($x, $y)> = [$y$x$y]
--- file a.txt repeat=12000
<w(abc)> and <w("d e")>. <w(abc)> and <w("d e")>. <w(abc)> and <w("d e")>. <w(abc)> and <w("d e")>. <w(abc)> and <w("d e")>.
<v(a, "bc")><w(x)><v(longer, "")><v(a, "bc")><w(x)><v(longer, "")><v(a, "bc")><w(x)><v(longer, "")><v(a, "bc")><w(x)><v(longer, "")>.
--- args
-r
w.txt
a.txt
--- out a.txt.html repeat=12000
(abc)
 and (d e)
. (abc)
 and (d e)
. (abc)
 and (d e)
. (abc)
 and (d e)
. (abc)
 and (d e)
.
bcabc
(x)
longer
bcabc
(x)
longer
bcabc
(x)
longer
bcabc
(x)
longer
.

### markup that an actual parameter brings into an expansion is processed
--- file r.txt
<greet($who)> = [Hello, $who!]
--- file a.txt
<greet("<i>x</i>")> <greet("<i>")>y</i>
--- args
-r
r.txt
a.txt
--- out a.txt.html
Hello, <i>x</i>!
 Hello, <i>!
y</i>

### an expansion without markup is written as document text in every mode
Bytes above 127 from the body and from the actual parameters are taken
together: under -u a UTF-8 sequence may begin in the body and end in an
actual. A line end inside quotes stays in the expansion's line.
--- file r.txt esc
<e($x)> = [caf\xe9 $x]
<u($x)> = [\xc3$x]
<q(^a)> = ["^a
"^a.]
--- file a.txt esc
<e("\xe8")>|<u("\xa9")>|<u(x)>
<q(V)>|
--- args
-r
r.txt
-o
h.html
a.txt
-u
-o
u.html
a.txt
-l
-n
-o
n.html
a.txt
-t
-o
t.html
a.txt
--- out h.html
caf&eacute; &egrave;
|&#195;&#169;
|&#195;x

"^a
"V.
|
--- out u.html esc
caf&eacute; &egrave;
|\xc3\xa9
|&#195;x

"^a
"V.
|
--- out n.html
caf&eacute; &egrave;|&#195;&#169;|&#195;x
"^a
"V.|
--- out t.html esc
caf\xe9 \xe8|\xc3\xa9|\xc3x
"^a
"V.|

### text rules share the open-tag stack with the document
--- file r.txt
<open> = [<div class="a">]
<close> = [</div>]
<box> = <section>
<shut> = [</box>]
--- file a.txt
<open>in</div>
<div>x<close>
<box>y<shut>
<open>z</>
--- args
-r
r.txt
a.txt
--- out a.txt.html
<div class="a">
in</div>
<div>x</div>

<section>y</section>

<div class="a">
z</div>

### an end tag in an expansion must match the innermost open tag
--- file r.txt
<close> = [ok </div>]
--- file a.txt
<p>
<close>
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
<p>
ok </
--- stderr
a.txt:2:9. Error! End tag </div> does not match its begin tag <p>
--- status 1

### in text mode rules still apply while end tags are dropped
--- file r.txt esc
<box> = <div class="box">
<e> = [\xe9</i>]
--- file a.txt
<box>a</box><e>
--- args
-r
r.txt
-t
a.txt
--- out a.txt.html esc
<div class="box">a\xe9\n

### an expansion with markup whose first line is empty, in text mode
--- file r.txt
<e> = [
<b>x</b>]
--- file a.txt
<e>
--- args
-r
r.txt
-t
a.txt
--- out a.txt.html esc noeol
\n<b>x\n\n

### a call on the last line an expansion may use
--- file r.txt
<one> = [a]
--- file a.txt repeat=65534
x
--- file a.txt
<one>
--- out a.txt.html repeat=65534
x
--- out a.txt.html
a

--- args
-r
r.txt
a.txt

### an expansion reaching the last line number is an allocation error
--- file r.txt
<two> = [a
b]
--- file a.txt repeat=65534
x
--- file a.txt
<two>
--- args
-r
r.txt
a.txt
--- out a.txt.html repeat=65534
x
--- stderr
a.txt:65536:5. Error! Allocation error [524288 bytes]
--- status 1

### a one-line expansion on the last line of a full document
--- file r.txt
<one> = [a]
--- file a.txt repeat=65535
x
--- file a.txt
  <one>
--- args
-r
r.txt
a.txt
--- out a.txt.html repeat=65535
x
--- out a.txt.html noeol
  
--- stderr
a.txt:65536:7. Error! Allocation error [524288 bytes]
--- status 1

### an expansion line grows past a mebibyte
--- file r.txt
<big($a)> = [$a$a$a$a$a$a$a$a$a$a$a$a$a$a$a$a$a$a$a$a|]
--- file a.txt noeol
<big(
--- file a.txt noeol repeat=65535
x
--- file a.txt
)>
--- out a.txt.html noeol repeat=1310700
x
--- out a.txt.html
|

--- args
-r
r.txt
a.txt
