Loading a source: line ends, NUL bytes, long lines, the line limit and
paragraph mode.

### line ends are stripped and other bytes of a line are kept
--- table
-- CR and LF at line ends are stripped, a CR at a line's start stays, and every line ends in one newline
   file esc noeol |a\r\nb\r\r\nc\n\rd\r
   out esc        |a
                  |b
                  |c
                  |\rd
   stderr         |Warning. No rule file loaded
-- a CR inside a line is kept
   file esc       |a\rb
   out esc        |a\rb
   stderr         |Warning. No rule file loaded
-- a NUL byte is an ordinary character and the rest of the line stays
   file esc       |a\0b <i>\0</i>
   out esc        |a\0b <i>\0</i>
   stderr         |Warning. No rule file loaded

### a single newline is one empty line
--- file a.txt

--- file b.txt noeol
--- args
a.txt
b.txt
--- out a.txt.html

--- out b.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded

### a line far longer than a token stays whole
--- file a.txt noeol repeat=70000
x
--- file a.txt
<b>y</b>
--- args
a.txt
--- out a.txt.html noeol repeat=70000
x
--- out a.txt.html
<b>y</b>
--- stderr
Warning. No rule file loaded

### a file of exactly the maximum number of lines loads whole
--- file a.txt repeat=65536
x
--- args
a.txt
--- out a.txt.html repeat=65536
x
--- stderr
Warning. No rule file loaded

### one line more than the maximum is an error at the first line too many
--- file a.txt repeat=65536
x
--- file a.txt noeol
y
--- args
a.txt
--- missing a.txt.html
--- stderr
Warning. No rule file loaded
a.txt:65537:1. Error! Too many lines: maximum is 65536
--- status 1

### paragraph mode wraps paragraphs between blank lines unless they begin with markup
--- file a.txt
Title

Some
text

<b>M</b>

last
--- args
-p
a.txt
--- out a.txt.html
Title

<p>Some
text</p>

<b>M</b>

last
--- stderr
Warning. No rule file loaded

### paragraph mode wraps a one-line paragraph on its line and may open at a closing blank
--- file a.txt
x

one

two

end
--- args
-p
a.txt
--- out a.txt.html
x

<p>one</p>

<p>two</p>

end
--- stderr
Warning. No rule file loaded

### two blank lines in a row: the second one takes the opening tag
--- file a.txt
x


y

--- args
-p
a.txt
--- out a.txt.html
x

<p>
y</p>

--- stderr
Warning. No rule file loaded

### paragraph mode does nothing in text mode
--- file a.txt
x

y

--- args
-p
-t
a.txt
--- out a.txt.html
x

y

--- stderr
Warning. No rule file loaded

### the look-ahead of paragraph mode gives the scanner's warnings
--- file a.txt
x

"open

--- args
-p
a.txt
--- out a.txt.html
x

<p>"open</p>

--- stderr
Warning. No rule file loaded
a.txt:5:1. Warning. EOF inside a string

### every blank line that looks ahead in paragraph mode gives the scanner's warnings again
Runs of blank and all-blank lines lead several look-aheads to the same
unclosed literal; each of them warns.
--- file a.txt
x





   

"open

more
--- args
-p
a.txt
--- out a.txt.html
x

<p></p>

<p></p>

<p>   </p>

<p>"open</p>

more
--- stderr
Warning. No rule file loaded
a.txt:12:1. Warning. EOF inside a string
a.txt:12:1. Warning. EOF inside a string
a.txt:12:1. Warning. EOF inside a string
a.txt:12:1. Warning. EOF inside a string

### blank lines before markup are looked past one by one in paragraph mode
--- file a.txt
x



<b>y</b>


z

--- args
-p
a.txt
--- out a.txt.html
x



<b>y</b>

<p>
z</p>

--- stderr
Warning. No rule file loaded

### paragraph mode leaves the content of pre, script, style, textarea and comments alone
A blank line inside them parts no paragraphs, in the classic markup and under
-5 alike; a "<pre>" in a quoted value, a comment or a group opens nothing.
--- file a.txt
Title

Before the code.

<pre>
a

b
</pre>

Between <b>one</b>
and two.

<script>
var a = 1;

var b = 2;
</script>
<style>
p {}

</style>

<textarea name="t">
first

second

</textarea>

<!-- a comment

with <pre> in it -->

Text then <pre>
x

</pre>

<span title="<pre>">not pre</span><\ if "<pre>" == "" >x<\ end >

After.

end
--- args
-p
-o
classic.html
a.txt
-5
-o
html5.html
a.txt
--- out classic.html
Title

<p>Before the code.</p>

<pre>
a

b
</pre>

<p>Between <b>one</b>
and two.</p>

<script>
var a = 1;

var b = 2;
</script>
<style>
p {}

</style>

<textarea name="t">
first

second

</textarea>

<!-- a comment

with <pre> in it -->

<p>Text then <pre>
x

</pre></p>

<span title="<pre>">not pre</span>

<p>After.</p>

end
--- out html5.html
Title

<p>Before the code.</p>

<pre>
a

b
</pre>

<p>Between <b>one</b>
and two.</p>

<script>
var a = 1;

var b = 2;
</script>
<style>
p {}

</style>

<textarea name="t">
first

second

</textarea>

<!-- a comment

with <pre> in it -->

<p>Text then <pre>
x

</pre></p>

<span title="<pre>">not pre</span>

<p>After.</p>

end
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded

### under -5 a '<' at the end of a line is text, and the pre after it still keeps its blank lines
--- file a.txt
a <

<pre>
b

c
</pre>

d

end
--- args
-5
-p
a.txt
--- out a.txt.html
a &lt;

<pre>
b

c
</pre>

<p>d</p>

end
--- stderr
Warning. No rule file loaded

### under -x paragraph mode leaves CDATA sections alone as well
--- file a.txt
x

<![CDATA[
a

b
]]>

one

<pre>
c

</pre>

end
--- args
-x
-p
a.txt
--- out a.txt.html
x

<![CDATA[
a

b
]]>

<p>one</p>

<pre>
c

</pre>

end
--- stderr
Warning. No rule file loaded

### an element whose content is markup keeps its blank lines up to the end tag that closes it, "</>" too
Under -x pre is such an element, as textarea is everywhere and script in the
classic markup; one closed by "/>" opens nothing.
--- file x.txt
a

<pre>x</>
b

c
d

<pre/>

e

--- file h.txt
a

<textarea>
one

</>

<script>
x

</>

b

--- args
-p
-x
-o
x.html
x.txt
-h
-o
h.html
h.txt
--- out x.html
a

<pre>x</pre>
b

<p>c
d</p>

<pre/>

<p>e</p>

--- out h.html
a

<textarea>
one

</textarea>

<script>
x

</script>

<p>b</p>

--- stderr
Warning. No rule file loaded
x.txt:1:1. Warning. No rule file loaded

### a blank line inside a tag, an end tag, a group or a declaration parts no paragraph
It is part of the construct, as inside a comment; the paragraph around it is
wrapped whole.
--- file a.txt
one

two <a title="x

y">t</a> more

<\ echo "g",

"h" > after

three <b>b</b

> x

<!DOCTYPE x

y>

end

--- args
-p
-o
classic.html
a.txt
-5
-o
html5.html
a.txt
--- out classic.html
one

<p>two <a title="x

y">t</a> more</p>

g&nbsp;h after

<p>three <b>b</b> x</p>

<!DOCTYPE x

y>

<p>end</p>

--- out html5.html
one

<p>two <a title="x

y">t</a> more</p>

g&nbsp;h after

<p>three <b>b</b> x</p>

<!DOCTYPE x

y>

<p>end</p>

--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded

### paragraph mode leaves the pre that a tag rule's call opens alone
--- file r.ryn
<code> = <pre class="c">
--- file a.txt
x

<code>
a

b
</code>

c

--- out classic.html
x

<pre class="c">
a

b
</pre>

<p>c</p>

--- out html5.html
x

<pre class="c">
a

b
</pre>

<p>c</p>

--- args
-r
r.ryn
-p
-o
classic.html
a.txt
-5
-o
html5.html
a.txt

### without paragraph mode the call of such a tag rule is written as before
--- file r.ryn
<code> = <pre class="c">
--- file a.txt
x

<code>
a

b
</code>

c

--- out a.txt.html
x

<pre class="c">
a

b
</pre>

c

--- args
-r
r.ryn
a.txt

### a tag rule's element is opaque in any case, up to the end tag the pass closes it with
The element is the rule's tag, which under -5 runs on over '-' and ':'; it
ends at the rule's name, the element's name or '</>' once the elements opened
inside are closed. The element of a tag rule that is none of them is wrapped
in as before.
--- file r.ryn
<code> = <pre class="c">
<js> = <SCRIPT type="module">
<ta($n)> = <textarea name="$n">
<note> = <div class="note">
<dash> = <pre-x class="d">
--- file a.txt
Title

<code>
one <b>bold</>

two <note>in</note><i>x</i>
</>

<js>
let a = 1;

let b = 2;
</SCRIPT>

<ta("t")>
first

second
</ta>

<note>

in the note

</note>

<dash>

c

</dash>

end
--- out classic.html
Title

<pre class="c">
one <b>bold</b>

two <div class="note">in</div><i>x</i>
</pre>

<SCRIPT type="module">
let a = 1;

let b = 2;
</SCRIPT>

<textarea name="t">
first

second
</textarea>

<div class="note">

<p>in the note</p>

</div>

<pre-x class="d">

c

</pre>

end
--- out html5.html
Title

<pre class="c">
one <b>bold</b>

two <div class="note">in</div><i>x</i>
</pre>

<SCRIPT type="module">
let a = 1;

let b = 2;
</SCRIPT>

<textarea name="t">
first

second
</textarea>

<div class="note">

<p>in the note</p>

</div>

<pre-x class="d">

<p>c</p>

</pre-x>

end
--- args
-r
r.ryn
-p
-o
classic.html
a.txt
-5
-o
html5.html
a.txt

### a tag rule named like its element keeps that element's content alone under paragraph mode
--- file r.ryn
<pre> = <pre class="p">
--- file a.txt
x

<pre>
a

<b>b</b>
</pre>

c

--- out classic.html
x

<pre class="p">
a

<b>b</b>
</pre>

<p>c</p>

--- out html5.html
x

<pre class="p">
a

<b>b</b>
</pre>

<p>c</p>

--- args
-r
r.ryn
-p
-o
classic.html
a.txt
-5
-o
html5.html
a.txt

### a large document that empties its own file goes on with the text it loaded
A large file is read where the system keeps its bytes; writing the file must
not change the text being processed.
--- file a.txt
<\open f = "a.txt", "w"; f = "new">
--- file a.txt repeat=16000
<b>0123456789</b>
--- file a.txt
<i>end</i>
--- args
a.txt
--- out a.txt
new
--- out a.txt.html

--- out a.txt.html repeat=16000
<b>0123456789</b>
--- out a.txt.html
<i>end</i>
--- stderr
Warning. No rule file loaded

### a large document may be its own output
--- file a.txt esc repeat=12000
<b>caf\xe9 0123456789</b>
--- args
-o
a.txt
a.txt
--- out a.txt repeat=12000
<b>caf&eacute; 0123456789</b>
--- stderr
Warning. No rule file loaded

### one line more than the maximum in a large file is the same error
--- file a.txt repeat=65536
xxxxxxx
--- file a.txt noeol
y
--- args
a.txt
--- missing a.txt.html
--- stderr
Warning. No rule file loaded
a.txt:65537:1. Error! Too many lines: maximum is 65536
--- status 1
