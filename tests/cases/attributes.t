Directive groups inside start tags and raw text (-a): what a group prints is
written where it stands, escaped for the place: a quoted or unquoted value,
between attributes, or the raw text of script and style under -5. Sections
inside a tag or raw text begin and end there. Without -a every group there is
copied as it stands, as before.

### groups in each place of a start tag, and the escaping of each
--- table
-- between attributes a group writes whole attributes, as it prints them
   args -a
   file      |<\ var c = "here" ><li <\ echo 'class="' + c + '"' > id=x <\ echo "hidden" >>a</li>
   out       |<li class="here" id=x hidden>a</li>
   stderr    |Warning. No rule file loaded

-- in an unquoted value
   args -a
   file      |<a href=<\ echo "a.html" > id=<\ echo "" >>x</a>
   out       |<a href=a.html id="">x</a>
   stderr    |Warning. No rule file loaded

-- in both kinds of quoted value
   args -a
   file      |<a href="<\ echo "a.html" >" title='<\ echo "T" >'>x</a>
   out       |<a href="a.html" title='T'>x</a>
   stderr    |Warning. No rule file loaded

-- several groups in one value, text between them
   args -a
   file      |<a href="<\ echo "x" >/<\ echo "y" >?q=<\ echo 1 >">z</a>
   out       |<a href="x/y?q=1">z</a>
   stderr    |Warning. No rule file loaded

-- a '>' in a group's string or in what it prints ends no tag
   args -a
   file      |<p title="<\ echo ">" > b" <\ var g = ">" >>x</p>
   out       |<p title="&gt; b" >x</p>
   stderr    |Warning. No rule file loaded

-- what a group right behind the name writes, or the tag goes on with, does not run on the name
   args -a
   file      |<p<\ echo "id=a" >>x</p><p<\ if 0 >q<\ end >class=b>y</p><br<\ echo "" >/>
   out       |<p id=a>x</p><p class=b>y</p><br/>
   stderr    |Warning. No rule file loaded

-- a pre start tag runs its groups, its content is copied verbatim
   args -a
   file      |<pre class="<\ echo "c" >"><\ echo 1 ></pre>
   out       |<pre class="c"><\ echo 1 ></pre>
   stderr    |Warning. No rule file loaded

-- a group may span lines inside a tag
   args -a
   file      |<a
             |  href="<\ echo
             | "x" >"
             |>y</a>
   out       |<a
             |  href="x"
             |>y</a>
   stderr    |Warning. No rule file loaded

-- a quoted value escapes '&', '<', '>' and its own quote
   args -a
   file      |<\ var t = "a\"b'c&d<e>f g" ><a title="<\ t >" alt='<\ t >'>x</a>
   out       |<a title="a&quot;b'c&amp;d&lt;e&gt;f g" alt='a"b&#39;c&amp;d&lt;e&gt;f g'>x</a>
   stderr    |Warning. No rule file loaded

-- an unquoted value escapes those, the other quote, white space, '=' and '`'
   args -a
   file      |<\ var t = "a\"b'c&d<e>f g", u = "=`\t\nx" ><a href=<\ t > data-u=<\ u >>x</a>
   out       |<a href=a&quot;b&#39;c&amp;d&lt;e&gt;f&#32;g data-u=&#61;&#96;&#9;&#10;x>x</a>
   stderr    |Warning. No rule file loaded

-- between attributes what is printed is written as it is when it is attributes
   args -a
   file      |<\ var t = "a'b&d<e>f g" ><a <\ echo 'title="' + t + '"', "x=1 y = 'z'" >>x</a>
   out       |<a title="a'b&d<e>f g" x=1 y = 'z'>x</a>
   stderr    |Warning. No rule file loaded

-- a value printed behind '=' and blanks is an unquoted value
   args -a
   file      |<\ var t = "a b" ><a href= <\ t >>x</a>
   out       |<a href= a&#32;b>x</a>
   stderr    |Warning. No rule file loaded

-- echo separates its values with a blank inside a tag
   args -a
   file      |<a title="<\ echo 1, "b" >">x</a>
   out       |<a title="1 b">x</a>
   stderr    |Warning. No rule file loaded

-- a backslash is text in the classic markup too: the value ends at its quote
   args -a
   file      |<a title="x\" <\ echo 'id="v"' >>y</a>
   out       |<a title="x\" id="v">y</a>
   stderr    |Warning. No rule file loaded

-- under -5 as well
   args -a -5
   file      |<a title="x\" <\ echo 'id="v"' >>y</a>
   out       |<a title="x\" id="v">y</a>
   stderr    |Warning. No rule file loaded

-- a quote inside a name or an unquoted value is an ordinary byte: the value goes on
   args -a -5
   file      |<a title=x"<\ echo "a b" >">y</a><b t="x"y"<\ echo "c" >>z</b>
   out       |<a title=x"a&#32;b">y</a><b t="x"y"c>z</b>
   stderr    |Warning. No rule file loaded

-- a quote comes right behind '=', blanks allowed, or it is no quote
   args -a
   file      |<a href = 'x' title=" <\ echo "<>" > ">y</a>
   out       |<a href = 'x' title=" &lt;&gt; ">y</a>
   stderr    |Warning. No rule file loaded

-- what an untaken section holds does not move the place
   args -a
   file      |<a title="<\ if 0 >"<\ end ><\ echo 'a"b' >">z</a>
   out       |<a title="a&quot;b">z</a>
   stderr    |Warning. No rule file loaded

-- under -u a byte that is no part of a UTF-8 sequence becomes a reference, wherever a group prints it; in a script string an escape of the same character
   args -5 -a -u
   file esc  |<a title="<\\ echo "\xe9 \xc3\xa9" >">x</a><script>a = "<\\ echo "\xe9" >";</script>
   out esc   |<a title="&eacute; \xc3\xa9">x</a><script>a = "\\u00E9";</script>
   stderr    |Warning. No rule file loaded

-- without -u the bytes 128-255 a group prints are written as they are, as in text
   args -5 -a
   file esc  |<a title="<\\ echo "\xe9 \xc3\xa9" >">x</a><script>a = "<\\ echo "\xe9" >";</script>
   out esc   |<a title="\xe9 \xc3\xa9">x</a><script>a = "\xe9";</script>
   stderr    |Warning. No rule file loaded

-- in XML markup as in HTML
   args -x -a
   file      |<\ var t = "a&b" ><feed><link href="<\ t >"/><title <\ echo 'type="text"' >><\ echo esc t ></title></feed>
   out       |<feed><link href="a&amp;b"/><title type="text">a&amp;b</title></feed>
   stderr    |Warning. No rule file loaded

### between attributes and behind the name a printed value must be attributes
--- table
-- one that would end the tag and open another
   args -a
   file      |<\ var v = "x><img src=1 onerror=alert(1)>" ><div class="k" <\ v >>y</div>
   out noeol |<div class="k" 
   stderr    |Warning. No rule file loaded
             |a.txt:1:63. Error! Value printed between attributes is no list of attributes: '>' would end the tag
   status 1

-- one that would open a tag
   args -a -5
   file      |<div <\ echo "a<b" >>y</div>
   out noeol |<div 
   stderr    |Warning. No rule file loaded
             |a.txt:1:8. Error! Value printed between attributes is no list of attributes: '<' would open a tag
   status 1

-- one that leaves a quote open
   args -a
   file      |<a <\ echo 'title="x' >>y</a>
   out noeol |<a title="x
   stderr    |Warning. No rule file loaded
             |a.txt:1:6. Error! Value printed between attributes is no list of attributes: it leaves a quote open
   status 1

-- a quote in a name
   args -a
   file      |<a <\ echo 'title="a"b"' >>y</a>
   out noeol |<a 
   stderr    |Warning. No rule file loaded
             |a.txt:1:6. Error! Value printed between attributes is no list of attributes: '"' cannot stand in an attribute's name
   status 1

-- a trailing '/' behind the name, which would close the start tag
   args -a -5
   file      |<\ var base = "https://x.org/" ><div><b <\ base >>x</b></div>
   out noeol |<div><b 
   stderr    |Warning. No rule file loaded
             |a.txt:1:43. Error! Value printed between attributes is no list of attributes: '/' may close the tag
   status 1

-- right behind the name too
   args -a
   file      |<hr<\ echo "/" >>
   out noeol |<hr
   stderr    |Warning. No rule file loaded
             |a.txt:1:6. Error! Value printed behind the tag's name is no list of attributes: '/' may close the tag
   status 1

-- a quote or '=' in an unquoted value
   args -a
   file      |<a <\ echo "x=a'b" >>y</a>
   out noeol |<a 
   stderr    |Warning. No rule file loaded
             |a.txt:1:6. Error! Value printed between attributes is no list of attributes: ''' cannot stand in an unquoted value
   status 1

-- a control byte
   args -a
   file esc  |<a <\\ echo "x\x01" >>y</a>
   out noeol |<a 
   stderr    |Warning. No rule file loaded
             |a.txt:1:6. Error! Value printed between attributes is no list of attributes: byte 0x01 cannot stand in a tag
   status 1

-- raw writes what it prints as it stands, in a value and between attributes
   args -a
   file      |<\ var t = '"b"' ><a title="<\ raw t >" <\ raw "<i>" >>x</a>
   out       |<a title=""b"" <i>>x</a>
   stderr    |Warning. No rule file loaded

-- and in text under -E
   args -E
   file      |<\ var t = "<b>" ><\ t ><\ raw t >
   out       |&lt;b&gt;<b>
   stderr    |Warning. No rule file loaded

-- a value behind '=' that prints nothing writes "" so that it cannot take what follows
   args -a
   file      |<a title=<\ echo "" > class="k" x=<\ echo "" >
             |y=<\ if 0 >z<\ end >>q</a>
   out       |<a title="" class="k" x=""
             |y="">q</a>
   stderr    |Warning. No rule file loaded

-- the escaping of a value between attributes does not hang on what an earlier group printed
   args -a
   file      |<a x=<\ echo "" > <\ echo "a b" >>1</a><a x=<\ echo 1 > <\ echo "a b" >>2</a>
   out       |<a x="" a b>1</a><a x=1 a b>2</a>
   stderr    |Warning. No rule file loaded

### groups in script and style under -5
--- table
-- in a script, a value as it is printed
   args -a -5
   file      |<script>const base = "<\ echo "https://x.org/" >", n = <\ echo 3 >;</script>
   out       |<script>const base = "https://x.org/", n = 3;</script>
   stderr    |Warning. No rule file loaded

-- in a script string, every '<' of a value becomes '\u003C', which JavaScript reads as the same
   args -a -5
   file      |<script>var s = "<\ echo "</script><b></b>" >";</script>
   out       |<script>var s = "\u003C/script>\u003Cb>\u003C/b>";</script>
   stderr    |Warning. No rule file loaded

-- a '<' and a '/' that a group and the text around it put together are kept apart
   args -a -5
   file      |<SCRIPT>a = "<\ echo "<" >/script>" + "<<\ echo "/x" >" + "<<\ echo "" >/y";</SCRIPT>
   out       |<SCRIPT>a = "\u003C/script>" + "<\u002Fx" + "<\/y";</SCRIPT>
   stderr    |Warning. No rule file loaded

-- a group's string holding the end tag does not end the script
   args -a -5
   file      |<script><\ var e = "</script>" >x</script>y
   out       |<script>x</script>y
   stderr    |Warning. No rule file loaded

-- in a style, '<' as CSS reads it
   args -a -5
   file      |<style>p::after { content: "<\ echo "a</style>b" >"; color: <\ echo "red" > }</style>
   out       |<style>p::after { content: "a\3C /style>b"; color: red }</style>
   stderr    |Warning. No rule file loaded

-- in the script's start tag, as in any start tag
   args -a -5
   file      |<script src="<\ echo "a&b.js" >"></script>
   out       |<script src="a&amp;b.js"></script>
   stderr    |Warning. No rule file loaded

-- without -5 no reader follows a script or a style: a string printed there is refused
   args -a
   file      |<script>x = "<\ echo "</script><b>" >";</script>
   out noeol |<script>x = "
   stderr    |Warning. No rule file loaded
             |a.txt:1:38. Error! Value printed in 'script' is refused: only -5 markup reads its content as a script
   status 1

-- the same inside an element inside a style, and under -x
   args -x -a
   file      |<style><b><\ echo "a" ></b></style>
   out noeol |<style><b>
   stderr    |Warning. No rule file loaded
             |a.txt:1:24. Error! Value printed in 'style' is refused: only -5 markup reads its content as a style sheet
   status 1

-- without -5 an integer or what raw prints is written in a script as it stands
   args -a
   file      |<script>n = <\ echo 2 + 3 >; <\ raw "f();" ></script><p><\ echo "<x>" ></p>
   out       |<script>n = 5; f();</script><p><x></p>
   stderr    |Warning. No rule file loaded

### conditionals and loops inside a tag or a raw text
--- table
-- a conditional inside a value, taken and skipped
   args -a
   file      |<\ var page = "about" ><li class="<\ if page == "about" >here<\ else >there<\ end >"><li class="<\ if page == "home" >here<\ else >there<\ end >">
   out       |<li class="here"><li class="there">
   stderr    |Warning. No rule file loaded

-- a conditional between attributes takes or skips whole attributes
   args -a
   file      |<\ var p = 1 ><li<\ if p > class="here"<\ end > id=a><li<\ if !p > class="here"<\ end > id=b>
   out       |<li class="here" id=a><li id=b>
   stderr    |Warning. No rule file loaded

-- a skip that begins in one value may end in another
   args -a
   file      |<a title="<\ if 0 >x" href="<\ else >y<\ end >">z</a>
   out       |<a title="y">z</a>
   stderr    |Warning. No rule file loaded

-- a loop inside a value
   args -a
   file      |<p data-n="<\ var i = 0; while i < 3 >n<\ i; inc i; end >">x</p>
   out       |<p data-n="n0n1n2">x</p>
   stderr    |Warning. No rule file loaded

-- a loop between attributes writes attributes
   args -a
   file      |<p<\ var j = 0; while j < 2 > a<\ j >="<\ j >"<\ inc j; end >>x</p>
   out       |<p a0="0" a1="1">x</p>
   stderr    |Warning. No rule file loaded

-- a conditional inside a script
   args -a -5
   file      |<script>x = <\ if 1 >"a"<\ else >"</script>"<\ end >;</script>
   out noeol |<script>x = "a"
   stderr    |Warning. No rule file loaded
             |a.txt:1:18. Error! 'if' without 'end'
   status 1

-- a section left open when the tag ends is an error at its keyword
   args -a
   file      |<p class="<\ if 1 >x">y</p>
   out noeol |<p class="x"
   stderr    |Warning. No rule file loaded
             |a.txt:1:16. Error! 'if' without 'end'
   status 1

-- a section left open in a skipped value, too
   args -a
   file      |<p class="<\ if 0 >x">y</p>
   out noeol |<p class="
   stderr    |Warning. No rule file loaded
             |a.txt:1:16. Error! 'if' without 'end'
   status 1

-- a section left open when a script ends
   args -a -5
   file      |<script><\ while 0 >x</script>
   out noeol |<script>
   stderr    |Warning. No rule file loaded
             |a.txt:1:17. Error! 'while' without 'end'
   status 1

-- a section of the text does not end in a tag
   args -a
   file      |<\ if 1 ><p class="<\ end >">y</p><\ end >
   out noeol |<p class="
   stderr    |Warning. No rule file loaded
             |a.txt:1:26. Error! 'end' without 'if' or 'while'
   status 1

-- nor does its else or elif stand there
   args -a
   file      |<\ if 1 ><p class="<\ else >">y</p>
   out noeol |<p class="
   stderr    |Warning. No rule file loaded
             |a.txt:1:27. Error! 'else' without 'if'
   status 1

-- elif in a tag whose section began outside
   args -a
   file      |<\ if 0 >a<\ elif 1 ><p class="<\ elif 1 >">y</p>
   out noeol |<p class="
   stderr    |Warning. No rule file loaded
             |a.txt:1:39. Error! 'elif' without 'if'
   status 1

-- a skipped tag's groups end nothing outside it
   args -a
   file      |<\ if 0 ><a <\ end >>x<\ end >y<\ if 0 ><a title="<\ if 1 >a<\ end >">x<\ else >z<\ end >
   out       |yz
   stderr    |Warning. No rule file loaded

-- a skipped script's groups end nothing outside it
   args -a -5
   file      |<\ if 0 ><script><\ end ><\ echo "</script>" ></script><\ end >z
   out       |z
   stderr    |Warning. No rule file loaded

-- a conditional inside a script
   args -a -5
   file      |<script>x = <\ if 0 >"a"<\ else >"b"<\ end >;</script>
   out       |<script>x = "b";</script>
   stderr    |Warning. No rule file loaded

### what runs no group, and messages from groups inside tags
--- table
-- comments, declarations and processing instructions run no group
   args -a
   file      |<!-- <\ echo 1 > --><!X "<\ echo 2 >"><?p <\ echo 3 >?>
   out       |<!-- <\ echo 1 > --><!X "<\ echo 2 >"><?p <\ echo 3 >?>
   stderr    |Warning. No rule file loaded

-- an end tag runs no group
   args -a
   file      |<div>x</div <\ echo 1 >>
   out noeol |<div>x</
   stderr    |Warning. No rule file loaded
             |a.txt:1:14. Error! '>' expected instead of '<'
   status 1

-- without -a the same end tag
   file      |<div>x</div <\ echo 1 >>
   out noeol |<div>x</
   stderr    |Warning. No rule file loaded
             |a.txt:1:14. Error! '>' expected instead of '<'
   status 1

-- a message from a group inside a tag shows its place in the document
   args -a
   file      |<p id=x
             |   class="a<\ nope >">y</p>
   out noeol |<p id=x
             |   class="a
   stderr    |Warning. No rule file loaded
             |a.txt:2:19. Error! 'nope' is not a valid function or variable
   status 1

-- a string left open in a group inside a tag, as in text
   args -a
   file      |<p class="<\ echo 'x >">y</p>
   out noeol |<p class="
   stderr    |Warning. No rule file loaded
             |a.txt:2:1. Warning. EOF inside a string
             |a.txt:1:18. Error! Expression expected
   status 1

-- a group left open inside a tag
   args -a
   file      |<p class="<\ echo "x"
   out noeol |<p class="
   stderr    |Warning. No rule file loaded
             |a.txt:1:18. Error! Expression expected
   status 1

-- the tag left open behind a group
   args -a
   file      |<p class="<\ echo "x" >
   out       |<p class="x
   stderr    |Warning. No rule file loaded
             |a.txt:2:1. Error! EOF inside a string
   status 1

-- a script left open behind a group
   args -a -5
   file      |<script><\ echo "x" >
   out       |<script>"x"
   stderr    |Warning. No rule file loaded
             |a.txt:2:1. Error! EOF inside a tag
   status 1

### a tag rule call's attributes, the tags of a text rule's body and a later document of the run
--- file r.ryn
<box> = <div class="box">
<note($kind)> = <p class="note $kind">
<card> = <my-card>
<link($to)> = [<a href="<\ base >$to" class="<\ if page == "$to" >here<\ end >">$to</a>]
--- file a.txt
<\ var base = "https://x.org/", page = "about.html", t = "a\"b" >
<box id="<\ t >" <\ echo "hidden" >>1</box>
<note(tip) title='<\ t >'>2</note>
<card<\ echo "x" >>3</card><card <\ echo "y" >>4</>
<link(about.html)> <link(menu.html)>
--- file b.txt
<p title="<\ t >">5</p>
--- shared
--- args
-a
-5
-n
-r
r.ryn
a.txt
b.txt
--- out a.txt.html

<div class="box" id="a&quot;b" hidden>1</div>
<p class="note tip" title='a"b'>2</p>
<my-card x>3</my-card><my-card y>4</my-card>
<a href="https://x.org/about.html" class="here">about.html</a> <a href="https://x.org/menu.html" class="">menu.html</a>
--- out b.txt.html
<p title="a&quot;b">5</p>

### a group right behind a tag rule call's name stands between attributes, a blank first
What it writes does not run on the last attribute or value of the rule's
tag; a tag that ends in '=' takes it as its value, escaped.
--- file r.ryn
<box> = <div class="box">
<u> = <div class=box>
<h> = <div hidden>
<note($kind)> = <p class="note $kind">
<v> = <div data-v=>
--- file a.txt
<box<\ echo "id=a" >>1</box><u<\ echo "id=b" >>2</u><h<\ echo "id=c" >>3</h>
<note(tip)<\ echo "id=d" >>4</note><box<\ echo "" >>5</box><box<\ echo " id=e" >>6</box>
<v<\ echo "a b" >>7</v>
--- args
-a
-r
r.ryn
a.txt
--- out a.txt.html
<div class="box" id=a>1</div><div class=box id=b>2</div><div hidden id=c>3</div>
<p class="note tip" id=d>4</p><div class="box">5</div><div class="box" id=e>6</div>
<div data-v=a&#32;b>7</div>

### with -c, lines of silent groups still leave nothing, and a tag with groups is a line like any other
--- file a.txt
<\ var x = 1 >
<p class="<\ if x >on<\ end >">z</p>
<\ if x >
<b>y</b>
<\ end >
--- args
-a
-c
a.txt
--- out a.txt.html
<p class="on">z</p>
<b>y</b>
--- stderr
Warning. No rule file loaded

### what a group inside a tag includes or reads is escaped, recorded by -M and confined by -s
--- file sub/t.txt
Tom & "Jerry" <b>x</b>
--- file a.txt
<p title="<\ inryn "sub/t.txt" >" data-x=<\ open f = "sub/t.txt", "r"; f; close f >>x</p>
--- file b.txt
<p title="<\ inhtml "../outside.txt" >">x</p>
--- args
-a
-M
d.mk
a.txt
-s
b.txt
--- out a.txt.html
<p title="Tom &amp; &quot;Jerry&quot; &lt;b&gt;x&lt;/b&gt;
" data-x=Tom&#32;&amp;&#32;&quot;Jerry&quot;&#32;&lt;b&gt;x&lt;/b&gt;&#10;>x</p>
--- out b.txt.html noeol
<p title="
--- missing d.mk
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
b.txt:1:39. Error! Access denied: '../outside.txt'
--- status 1

### the inclusions of a group inside a tag are dependencies
--- file sub/t.txt
T
--- file a.txt
<p title="<\ inryn "sub/t.txt" >">x</p>
--- args
-a
-M
d.mk
a.txt
--- out a.txt.html
<p title="T
">x</p>
--- out d.mk
a.txt.html: a.txt sub/t.txt

sub/t.txt:
--- stderr
Warning. No rule file loaded

### groups in the actual parameters of a rule call: what they print is the value as it stands
--- file r.ryn
<page($title, $lang)> = [<h1 lang="$lang">$title</h1>]
<box($c)> = <div class="$c">
--- file c.txt
<page(inner, fr)>
--- file a.txt
<\ var title = "Caf, (x)", lang = "en" >
<page(<\ echo title >, <\ echo lang >)>
<page("A "<\ echo lang >"!", x<\ if lang == "en"; echo "y"; else; echo "z"; end >)>
<box(c<\ echo 1, 2 >)>in a tag rule</box>
<\ if 0 ><page(<\ echo "a>b" >, <\ if 1; end >)><\ end >done
--- args
-a
-n
-r
r.ryn
a.txt
--- out a.txt.html

<h1 lang="en">Caf, (x)</h1>
<h1 lang="xy">A en!</h1>
<div class="c1 2">in a tag rule</div>
done
--- stderr

### what a group prints into an actual parameter is data: escaped where the body puts it, never read again
--- file r.ryn
<g($who)> = [<b title="$who">$who</b>]
<im($a)> = [<img alt="$a">]
<outer($x)> = [<g($x)> <g("q $x")> <g(r$x)>]
<link($to)> = [<a href="$to" class="<\ if page == "$to" >here<\ end >">$to</a>]
<ua($v)> = [<a href=$v>u</a>]
<at($x)> = [<p $x>]
<u($v)> = <span title="$v">
--- file secret.txt
SECRET
--- file a.txt
<\ var v = '<\\ inhtml "secret.txt" >', a = 'x "y" <z>', page = 'a" + x' >
<g(<\ echo v >)>
<im(<\ a >)>
<outer(<\ a >)>
<g("<i>lit</i>"<\ echo "&" >)>
<link(<\ echo page >)> <link(b)>
<ua(<\ echo "" >)> <ua(<\ echo "a b" >)>
<at(<\ echo "class=k" >)>x</p>
<u(<\ a >)></span>
<g(<\ raw "<i>r</i>" >)>
--- args
-a
-5
-n
-r
r.ryn
a.txt
--- out a.txt.html

<b title="&lt;\ inhtml &quot;secret.txt&quot; &gt;">&lt;\ inhtml &quot;secret.txt&quot; &gt;</b>
<img alt="x &quot;y&quot; &lt;z&gt;">
<b title="x &quot;y&quot; &lt;z&gt;">x &quot;y&quot; &lt;z&gt;</b> <b title="q x &quot;y&quot; &lt;z&gt;">q x &quot;y&quot; &lt;z&gt;</b> <b title="rx &quot;y&quot; &lt;z&gt;">rx &quot;y&quot; &lt;z&gt;</b>
<b title="<i>lit</i>&amp;"><i>lit</i>&amp;</b>
<a href="a&quot; + x" class="here">a&quot; + x</a> <a href="b" class="">b</a>
<a href="">u</a> <a href=a&#32;b>u</a>
<p class=k>x</p>
<span title="x &quot;y&quot; &lt;z&gt;"></span>
<b title="<i>r</i>"><i>r</i></b>
--- stderr

### a value passed into a rule that is no list of attributes where the body puts it between attributes
--- file r.ryn
<at($x)> = [<p $x>]
<tat($x)> = <p $x>
--- file a.txt
<tat(<\ echo "k" >)>1</p>
<tat(<\ echo "x><img src=1>" >)>
--- args
-a
-n
-r
r.ryn
a.txt
--- out a.txt.html noeol
<p k>1</p>
<p
--- stderr
a.txt:2:5. Error! Value printed between attributes is no list of attributes: '>' would end the tag
--- status 1

### the same in a text rule's body, where the message shows the place in the expansion
--- file r.ryn
<at($x)> = [<p $x>]
--- file a.txt
<at(<\ echo "x><img src=1>" >)>
--- args
-a
-n
-r
r.ryn
a.txt
--- out a.txt.html noeol
<p 
--- stderr
a.txt:1:6. Error! Value printed between attributes is no list of attributes: '>' would end the tag
--- status 1

### what a group includes into an actual parameter is data too, escaped where the body puts it
--- file r.ryn
<page($title, $lang)> = [<h1 lang="$lang">$title</h1>]
--- file c.txt
<page(inner, fr)>
--- file a.txt
<page(first, <\ inryn "c.txt" >)>
--- args
-a
-n
-r
r.ryn
a.txt
--- out a.txt.html
<h1 lang="&lt;h1 lang=&quot;fr&quot;&gt;inner&lt;/h1&gt;
">first</h1>
--- stderr

### a tag rule's call goes on behind its body where the body ended, quotes as HTML reads them
--- file r.ryn
<u($v)> = <span title="$v">
--- file a.txt
<u("a\"b")></span>
--- args
-a
-r
r.ryn
a.txt
--- out a.txt.html
<span title="a"b"></span>
--- stderr

### a taken if left open in an actual parameter is 'if' without 'end'
--- file r.ryn
<p($a, $b)> = [$a$b]
--- file a.txt
<p(<\ if 1 >, b)>
--- args
-a
-r
r.ryn
a.txt
--- out a.txt.html noeol

--- stderr
a.txt:1:9. Error! 'if' without 'end'
--- status 1

### an if not taken and left open there is the same
--- file r.ryn
<p($a, $b)> = [$a$b]
--- file a.txt
<p(<\ if 0 >, b)>
--- args
-a
-r
r.ryn
a.txt
--- out a.txt.html noeol

--- stderr
a.txt:1:9. Error! 'if' without 'end'
--- status 1

### an end there whose section began outside is 'end' without 'if'
--- file r.ryn
<p($a, $b)> = [$a$b]
--- file a.txt
<\ if 1 ><p(<\ end >, b)><\ end >
--- args
-a
-r
r.ryn
a.txt
--- out a.txt.html noeol

--- stderr
a.txt:1:19. Error! 'end' without 'if' or 'while'
--- status 1

### the parts of an actual parameter stand together: a blank ends it
--- file r.ryn
<p($a, $b)> = [$a$b]
--- file a.txt
<p(a <\ echo 1 >, b)>
--- args
-a
-r
r.ryn
a.txt
--- out a.txt.html noeol

--- stderr
a.txt:1:7. Error! ',' expected instead of '<'
--- status 1

### without -a a group is no actual parameter
--- file r.ryn
<p($a, $b)> = [$a$b]
--- file a.txt
<p(<\ echo 1 >, b)>
--- args
-r
r.ryn
a.txt
--- out a.txt.html noeol

--- stderr
a.txt:1:5. Error! Invalid actual parameter: '<'
--- status 1

### groups inside tags nest at most 100 deep: each outer one escapes the inner ones again
--- file a.txt
<p title="<\ inryn "a.txt" >">x</p>
--- args
-a
a.txt
--- stderr
Warning. No rule file loaded
a.txt:1:13. Error! Group inside a tag nested too deeply: maximum is 100
--- status 1

### what a group writes d groups deep is escaped d times, each level 4 bytes more per reference
The quote printed three levels deep comes out as 4 * 3 + 2 bytes.
--- file a.txt
<\ var d = 0 >
<\ inryn "l.txt" >
--- file l.txt
<i title="<\ inc d; if d < 3; inryn "l.txt"; else; echo "\"", " "; end >"></i>
--- args
-a
a.txt
--- out a.txt.html

<i title="&lt;i title=&quot;&amp;lt;i title=&amp;quot;&amp;amp;quot;  &amp;quot;&amp;gt;&amp;lt;/i&amp;gt;
&quot;&gt;&lt;/i&gt;
"></i>

--- stderr
Warning. No rule file loaded

### without -a every group inside a tag or a script is copied as it stands
--- file a.txt
<a title="<\ echo 1 >" href='<\ echo 2 >'>x</a><script>y = "<\ echo 3 >";</script>
<br <\ echo 4 >>
--- args
-5
a.txt
--- out a.txt.html
<a title="<\ echo 1 >" href='<\ echo 2 >'>x</a><script>y = "<\ echo 3 >";</script>
<br <\ echo 4 >>
--- stderr
Warning. No rule file loaded
