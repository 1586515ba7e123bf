HTML5 markup (-5): today's void elements, raw-text script and style,
self-closing tags, custom and namespaced names, a '<' that opens nothing,
attribute values without escapes, omitted end tags, names in any case, and
the tags left open at the end of the run. Without -5 each stays as before.

### every HTML5 void element needs no end tag, in any case
--- file a.txt
<div><area><base><br><col><embed><hr><img><input><link><meta><source><track><wbr><param><keygen></div>
<p><AREA shape="rect"><Br><INPUT type="text"><Wbr></p>
--- args
-5
a.txt
--- out a.txt.html
<div><area><base><br><col><embed><hr><img><input><link><meta><source><track><wbr><param><keygen></div>
<p><AREA shape="rect"><Br><INPUT type="text"><Wbr></p>
--- stderr
Warning. No rule file loaded

### without -5 the names beyond the classic void list are pushed
--- file a.txt
<area><base><col><embed><input><source><track><wbr><param><keygen></keygen></param></wbr></track></source></input></embed></col></base></area>
--- file b.txt
<div><input x="1"></div>
--- args
a.txt
b.txt
--- out a.txt.html
<area><base><col><embed><input><source><track><wbr><param><keygen></keygen></param></wbr></track></source></input></embed></col></base></area>
--- out b.txt.html noeol
<div><input x="1"></
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
b.txt:1:24. Error! End tag </div> does not match its begin tag <input>
--- status 1

### the end tag of a void element is written as it stands and matches nothing
--- file a.txt
</br><div>a</br>b</BR ><br></br></div>
--- args
-5
a.txt
--- out a.txt.html
</br><div>a</br>b</BR><br></br></div>
--- stderr
Warning. No rule file loaded

### the end tag of a void element takes no attributes either
--- file a.txt
<div></br class="x">
--- args
-5
a.txt
--- out a.txt.html noeol
<div></
--- stderr
Warning. No rule file loaded
a.txt:1:16. Error! '>' expected instead of 'class'
--- status 1

### a tag rule whose element is void pushes nothing, in any case; its end tags match nothing
--- file r.txt
<icon> = <img src="i.png">
<r0> = <BR>
<rule> = <hr class="x">
--- file a.txt
<div><icon></div>
<div><rule></rule><rule></hr></div>
<p><r0>x</BR></p>
<div><r0>x</>
<r0>
--- args
-5
-r
r.txt
a.txt
--- out a.txt.html
<div><img src="i.png"></div>
<div><hr class="x"></hr><hr class="x"></hr></div>
<p><BR>x</BR></p>
<div><BR>x</div>
<BR>

### without -5 a tag rule pushes its tag, void or not
--- file r.txt
<icon> = <img src="i.png">
<r0> = <BR>
--- file a.txt
<p><r0>x</BR></p><div><r0>x</></div>
--- file b.txt
<div><icon></div>
--- args
-r
r.txt
a.txt
b.txt
--- out a.txt.html
<p><BR>x</BR></p><div><BR>x</BR></div>
--- out b.txt.html noeol
<div><img src="i.png"></
--- stderr
b.txt:1:17. Error! End tag </div> does not match its begin tag <img>
--- status 1

### a tag rule's element runs on over '-' and ':' like a tag in text, and its end tags close it
--- file r.txt
<card> = <my-card class="c">
<ns> = <svg:g>
--- file a.txt
<card>x</card><card>x</my-card><card>x</MY-CARD><card>x</>
<ns>y</ns><ns>y</svg:g><ns>y</SVG:G><ns>y</>
--- file b.txt
<card>x</my>
--- args
-5
-r
r.txt
a.txt
b.txt
--- out a.txt.html
<my-card class="c">x</my-card><my-card class="c">x</my-card><my-card class="c">x</my-card><my-card class="c">x</my-card>
<svg:g>y</svg:g><svg:g>y</svg:g><svg:g>y</svg:g><svg:g>y</svg:g>
--- out b.txt.html noeol
<my-card class="c">x</
--- stderr
b.txt:1:12. Error! End tag </my> does not match its begin tag <my-card>
--- status 1

### without -5 a tag rule's element is its tag as the base name characters read it
--- file r.txt
<card> = <my-card>
--- file a.txt
<card>x</card><card>y</my>
--- args
-r
r.txt
a.txt
--- out a.txt.html
<my-card>x</my><my-card>y</my>

### custom elements and namespaced names are one name, and never a rule call of a prefix
--- file r.txt
<nav> = [N]
<my> = <b>
--- file a.txt
<nav-item a="1">x</nav-item><my-widget>y</my-widget><o:p>z</O:P><svg:rect></svg:rect><nav>
<x-a:b.c_d->w</x-a:b.c_d->
--- args
-5
-r
r.txt
a.txt
--- out a.txt.html
<nav-item a="1">x</nav-item><my-widget>y</my-widget><o:p>z</o:p><svg:rect></svg:rect>N

<x-a:b.c_d->w</x-a:b.c_d->

### a custom element's end tag is matched by its whole name
--- file a.txt
<my-a>x</my-b>
--- args
-5
a.txt
--- out a.txt.html noeol
<my-a>x</
--- stderr
Warning. No rule file loaded
a.txt:1:14. Error! End tag </my-b> does not match its begin tag <my-a>
--- status 1

### without -5 a tag name stops at '-'
--- file a.txt
<my-widget>y</my-widget>
--- args
a.txt
--- out a.txt.html noeol
<my-widget>y</
--- stderr
Warning. No rule file loaded
a.txt:1:18. Error! '>' expected instead of '-'
--- status 1

### a backslash is an ordinary character in an attribute value
--- file r.txt
<hi> = [Hi]
--- file a.txt
<meta content="not set).\"><a title='a\'>b</a>
<hi x="\">
<!x "\"><?y '\'?>
--- args
-5
-r
r.txt
a.txt
--- out a.txt.html
<meta content="not set).\"><a title='a\'>b</a>
Hi
 x="\"
<!x "\"><?y '\'?>

### without -5 a backslash before the closing quote still shields it
--- file a.txt
<meta content="not set).\">
--- args
a.txt
--- out a.txt.html
<meta content="not set).\">
--- stderr
Warning. No rule file loaded
a.txt:2:1. Error! EOF inside a string
--- status 1

### a '<' that opens nothing is text, written &lt;: before a blank, '=', a digit, a high byte, a line end and at the end
--- file a.txt esc
a < b, x <= 3, x <5, y<_z, <.e, <\xe9 <- <
end <
--- args
-5
a.txt
--- out a.txt.html
a &lt; b, x &lt;= 3, x &lt;5, y&lt;_z, &lt;.e, &lt;&eacute; &lt;- &lt;
end &lt;
--- stderr
Warning. No rule file loaded

### a '<' before a digit, '_' or '.' calls a rule of that name
--- file r.txt
<_r> = [R]
<3col> = <td class="c3">
<.d> = [D]
--- file a.txt
<_r> <3col>x</3col> <.d>
<_r-x> <3colx> <_>
--- args
-5
-r
r.txt
a.txt
--- out a.txt.html
R
 <td class="c3">x</td> D

&lt;_r-x> &lt;3colx> &lt;_>

### a '<' before a letter, '/', '!', '?' or a backslash opens markup
--- file a.txt
a<b>x</b><!-- c --><?p?><\ >
--- args
-5
a.txt
--- out a.txt.html
a<b>x</b><!-- c --><?p?>
--- stderr
Warning. No rule file loaded

### without -5 a lone '<' is still a start tag or an error
--- file a.txt
a < b>x
x <= 3
--- args
a.txt
--- out a.txt.html noeol
a <b>x
x 
--- stderr
Warning. No rule file loaded
a.txt:2:5. Error! Name expected instead of '='
--- status 1

### a '<' that opens nothing stays as it is where text is not copied as text
--- table
-- in a quoted value, a script, a style, a comment and a pre under -5
   args -5
   file |<a title="a < b">x</a><script>if (a < 5) f();</script><style>p<q{}</style><!-- a < b --><pre>a < b</pre>
   out  |<a title="a < b">x</a><script>if (a < 5) f();</script><style>p<q{}</style><!-- a < b --><pre>a < b</pre>
   stderr |Warning. No rule file loaded
-- a directive's output under -5
   args -5
   file |<\ echo "a < b" >
   out  |a < b
   stderr |Warning. No rule file loaded
-- text mode under -5 reads it as the classic markup does
   args -5 -t
   file |x < y>z
   out  |x <y>z
   stderr |Warning. No rule file loaded
          |a.txt:2:1. Warning. Tag <y> is never closed
-- without -5 before a blank it begins a start tag
   file |x < y>z
   out  |x <y>z
   stderr |Warning. No rule file loaded
-- without -5 before a digit it begins a tag and the number's literal
   file |x <5
   out  |x <5
   stderr |Warning. No rule file loaded
          |a.txt:2:1. Error! EOF inside a string
   status 1
-- without -5 at the end of a line it is an error
   file |x <
   out noeol |x 
   stderr |Warning. No rule file loaded
          |a.txt:2:1. Error! Name expected instead of ''
   status 1

### a text rule's expansion writes a '<' that opens nothing as &lt; under -5
--- file r.txt
<cmp($a, $b)> = [$a < $b]
--- file a.txt
<cmp(1, 2)>; <cmp("x", "<")>
--- args
-5
-n
-r
r.txt
a.txt
--- out a.txt.html
1 &lt; 2; x &lt; &lt;

### a start tag closed by "/>" opens nothing, a slash inside quotes does not count
--- file a.txt
<div><circle r="1"/><p/><x-y a='b' /><svg:path d="M0"
/></div>
<a title="x/">y</a><p / >z</p>
--- args
-5
a.txt
--- out a.txt.html
<div><circle r="1"/><p/><x-y a='b' /><svg:path d="M0"
/></div>
<a title="x/">y</a><p / >z</p>
--- stderr
Warning. No rule file loaded

### without -5 a start tag closed by "/>" is pushed
--- file a.txt
<div><circle r="1"/></div>
--- args
a.txt
--- out a.txt.html noeol
<div><circle r="1"/></
--- stderr
Warning. No rule file loaded
a.txt:1:26. Error! End tag </div> does not match its begin tag <circle>
--- status 1

### a tag rule call written closed by "/>" opens nothing; a text rule call keeps the slash as text
--- file r.txt
<box($c)> = <div class="$c">
<dot> = <circle r="1"/>
<hi> = [Hi]
--- file a.txt
<box(a)/><dot><box(b) /><box(c)>x</box><hi/>
--- args
-5
-r
r.txt
a.txt
--- out a.txt.html
<div class="a"/><circle r="1"/><div class="b" /><div class="c">x</div>Hi
/

### script and style content is copied as it stands up to an end tag in any case
--- file a.txt esc
<p><script type="x">if (a<b && c>d) x = "</p>";
<!-- <\\ echo 1 > <b> &amp; \xe9 </scripts> </ script>
</SCRIPT ><style>a<b { x: "</p>" } <!-- <\\ echo 1 > \xe9</Style
>x</p>
--- args
-5
a.txt
--- out a.txt.html esc
<p><script type="x">if (a<b && c>d) x = "</p>";
<!-- <\\ echo 1 > <b> &amp; \xe9 </scripts> </ script>
</SCRIPT ><style>a<b { x: "</p>" } <!-- <\\ echo 1 > \xe9</Style
>x</p>
--- stderr
Warning. No rule file loaded

### a script closed by "/>" is raw text all the same, and opens no tag
--- file a.txt
<div><script src="a.js"/><p></script></div>
<STYLE/>x</style>
--- args
-5
a.txt
--- out a.txt.html
<div><script src="a.js"/><p></script></div>
<STYLE/>x</style>
--- stderr
Warning. No rule file loaded

### a script cut by the end of the text
--- file a.txt
<script>a<b
x</scrip
--- args
-5
a.txt
--- out a.txt.html
<script>a<b
x</scrip
--- stderr
Warning. No rule file loaded
a.txt:3:1. Error! EOF inside a tag
--- status 1

### a style cut by the end of a text rule's expansion
--- file r.txt
<css> = [<style>a{}]
--- file a.txt
<css></style>
--- args
-5
-r
r.txt
a.txt
--- out a.txt.html
<style>a{}
--- stderr
a.txt:2:1. Error! EOF inside a tag
--- status 1

### without -5 a script's content is markup
--- file a.txt
<script>x = "<p>";</script>
--- args
a.txt
--- out a.txt.html noeol
<script>x = "<p>";</
--- stderr
Warning. No rule file loaded
a.txt:1:27. Error! End tag </script> does not match its begin tag <p>
--- status 1

### tag names match in any case; the end tag written is the start tag's name
--- file a.txt
<DIV>a</div><div>b</DIV><Ul><LI>c</ul><Pre><b>d</b></pre>
<PRE><b></PRE>
--- args
-5
a.txt
--- out a.txt.html
<DIV>a</DIV><div>b</div><Ul><LI>c</Ul><Pre><b>d</b></Pre>
<PRE><b></pre>
--- stderr
Warning. No rule file loaded

### rule names stay case-sensitive under -5
--- file r.txt
<box> = <div class="box">
--- file a.txt
<box>a</box><BOX>b</box>
--- args
-5
-r
r.txt
a.txt
--- out a.txt.html noeol
<div class="box">a</div><BOX>b</
--- stderr
a.txt:1:24. Error! End tag </div> does not match its begin tag <BOX>
--- status 1

### without -5 names match exactly
--- file a.txt
<DIV>a</div>
--- args
a.txt
--- out a.txt.html noeol
<DIV>a</
--- stderr
Warning. No rule file loaded
a.txt:1:12. Error! End tag </div> does not match its begin tag <DIV>
--- status 1

### an outer end tag closes every omissible element inside it, silently
--- file a.txt
<div><p>x</div>
<ul><li>a<li>b</ul>
<dl><dt>t<dd>d</dl>
<table><caption>c<colgroup><col><thead><tr><th>h<tbody><tr><td>x</table>
<table><tfoot><tr><td>f</TABLE>
<select><optgroup><option>o</select>
<ruby><rb>a<rt>b<rtc>c<rp>d</ruby>
<html><head><title>t</title><body><P>x</HTML>
--- args
-5
a.txt
--- out a.txt.html
<div><p>x</div>
<ul><li>a<li>b</ul>
<dl><dt>t<dd>d</dl>
<table><caption>c<colgroup><col><thead><tr><th>h<tbody><tr><td>x</table>
<table><tfoot><tr><td>f</table>
<select><optgroup><option>o</select>
<ruby><rb>a<rt>b<rtc>c<rp>d</ruby>
<html><head><title>t</title><body><P>x</html>
--- stderr
Warning. No rule file loaded

### an omissible element between two others does not let an end tag through
--- file a.txt
<div><span><p>x</div>
--- args
-5
a.txt
--- out a.txt.html noeol
<div><span><p>x</
--- stderr
Warning. No rule file loaded
a.txt:1:21. Error! End tag </div> does not match its begin tag <p>
--- status 1

### an end tag that matches no open tag names the innermost one
--- file a.txt
<div><p>x</ul>
--- args
-5
a.txt
--- out a.txt.html noeol
<div><p>x</
--- stderr
Warning. No rule file loaded
a.txt:1:14. Error! End tag </ul> does not match its begin tag <p>
--- status 1

### without -5 no end tag is omitted
--- file a.txt
<ul><li>a</ul>
--- args
a.txt
--- out a.txt.html noeol
<ul><li>a</
--- stderr
Warning. No rule file loaded
a.txt:1:14. Error! End tag </ul> does not match its begin tag <li>
--- status 1

### the tags left open are reported at the end of the run, innermost first, before Ok.
--- file a.txt
<div><section><p>open
<li>x
--- args
-v
-5
a.txt
--- out a.txt.html
<div><section><p>open
<li>x
--- stderr
ryn 3.2
Warning. No rule file loaded
a.txt:1:1. Preprocessing file a.txt into file a.txt.html
a.txt:3:1. Warning. Tag <section> is never closed
a.txt:3:1. Warning. Tag <div> is never closed
a.txt:1:1. Ok.

### one tag left open, opened before -5 and reported behind the last text
--- file a.txt
<div>
--- file b.txt
x
y
--- file r.txt
--- shared
--- args
a.txt
-5
b.txt
-r
r.txt
--- out a.txt.html
<div>
--- out b.txt.html
x
y
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
b.txt:3:1. Warning. Tag <div> is never closed

### the tags a document leaves open are reported by HTML5's rules, whatever options follow it
An -x or -t after the last document changes nothing of what is said of it.
--- file a.txt
<div><P id=x>
--- args
-5
a.txt
-x
-o
x.html
-t
--- out a.txt.html
<div><P id=x>
--- stderr
Warning. No rule file loaded
a.txt:2:1. Warning. Tag <div> is never closed

### an XML document reports the tags that an HTML5 document left open by HTML5's rules
--- table
-- and its own elements by XML's
   shared
   args   -5 -i <div><P> b.html -x
   file   |<r>
   out    |<r>
   stderr |Warning. No rule file loaded
          |a.txt:2:1. Warning. Tag <r> is never closed
          |a.txt:2:1. Warning. Tag <div> is never closed
-- an element it opens where it closed one of theirs is its own
   shared
   args   -5 -i <div><P> b.html -x
   file   |</P><P>
   out    |</P><P>
   stderr |Warning. No rule file loaded
          |a.txt:2:1. Warning. Tag <P> is never closed
          |a.txt:2:1. Warning. Tag <div> is never closed

### no tag left open, or only omissible ones: nothing is reported
--- file a.txt
<div><p>x</div>
--- file b.txt
<html><head><body><p>y<li>z<table><tr><td>
--- args
-5
a.txt
b.txt
--- out a.txt.html
<div><p>x</div>
--- out b.txt.html
<html><head><body><p>y<li>z<table><tr><td>
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
b.txt:2:1. Warning. Tag <table> is never closed

### a run ending in an -i string reports at the string's line end
--- file a.txt
<b>
--- shared
--- args
-5
a.txt
-i
<i>x
o.html
--- out o.html
<i>x
--- stderr
Warning. No rule file loaded
a.txt:2:1. Warning. Tag <i> is never closed
a.txt:2:1. Warning. Tag <b> is never closed

### a run that ends in an error reports no open tag
--- file a.txt
<div><b>x</i>
--- args
-5
a.txt
--- out a.txt.html noeol
<div><b>x</
--- stderr
Warning. No rule file loaded
a.txt:1:13. Error! End tag </i> does not match its begin tag <b>
--- status 1

### without -5 tags left open are not reported
--- file a.txt
<div><b>x
--- args
a.txt
--- out a.txt.html
<div><b>x
--- stderr
Warning. No rule file loaded

### -5 acts in HTML mode only
--- file a.txt esc
a < b> <input>x</input> <q a="\\">"> <c-d>
--- args
-5
-t
a.txt
--- out a.txt.html esc
a <b> <input>x <q a="\\">"> <c-d>
--- stderr
Warning. No rule file loaded
a.txt:2:1. Warning. Tag <c> is never closed
a.txt:2:1. Warning. Tag <q> is never closed
a.txt:2:1. Warning. Tag <input> is never closed
a.txt:2:1. Warning. Tag <b> is never closed
