Escaping by context (-a): what a group prints inside a script, a style,
an event handler, a URL attribute or an XML document is written so that it
stays data there, or refused with an error where nothing safe can be
written. The author's own text is never checked.

### in a script (-5), a value is escaped for where the JavaScript stands; in a style, for CSS
--- table
-- in a string of either quote the quotes, backslash and '<' of a value are escapes, so it stays the same string
   args -5 -a
   file      |<\ var v = "\"'; alert(1); //\\</script>" ><script>a = "<\ v >"; b = '<\ v >';</script>
   out       |<script>a = "\u0022\u0027; alert(1); //\u005C\u003C/script>"; b = '\u0022\u0027; alert(1); //\u005C\u003C/script>';</script>
   stderr    |Warning. No rule file loaded

-- in a template literal '`', '$' and '{' too, so that no ${ begins
   args -5 -a
   file      |<\ var v = "${alert(1)}`" ><script>a = `x<\ v >${1}`;</script>
   out       |<script>a = `x\u0024\u007Balert(1)}\u0060${1}`;</script>
   stderr    |Warning. No rule file loaded

-- as code, an integer is a number and a string a string literal
   args -5 -a
   file      |<\ var n = -7, s = "1; alert(1)" ><script>var a = <\ n >, b = 2-<\ n >, c = <\ s >;</script>
   out       |<script>var a =  -7, b = 2- -7, c = "1; alert(1)";</script>
   stderr    |Warning. No rule file loaded

-- what the script's own literals, comments and regular expressions hold moves nothing
   args -5 -a
   file      |<script>var q = "'", r = /"/, d = 4 / 2; /* " */ // '
             |var s = "<\ echo "x" >", t = <\ echo "y" >;</script>
   out       |<script>var q = "'", r = /"/, d = 4 / 2; /* " */ // '
             |var s = "x", t = "y";</script>
   stderr    |Warning. No rule file loaded

-- in a regular expression a value matches itself
   args -5 -a
   file      |<script>var r = /^<\ echo "a.b*" >$/;</script>
   out       |<script>var r = /^a\u002Eb\u002A$/;</script>
   stderr    |Warning. No rule file loaded

-- in a comment a value is written, '<' broken
   args -5 -a
   file      |<script>// <\ echo "a </script> b" >
             |/* <\ echo "c <!-- d" > */</script>
   out       |<script>// a \u003C/script> b
             |/* c \u003C!-- d */</script>
   stderr    |Warning. No rule file loaded

-- a line end in a value inside a line comment is refused
   args -5 -a
   file      |<script>// <\ echo "a
             |alert(1)" ></script>
   out noeol |<script>// 
   stderr    |Warning. No rule file loaded
             |a.txt:2:12. Error! Value printed into a JavaScript comment would end it
   status 1

-- '*/' in a value inside a block comment is refused
   args -5 -a
   file      |<script>/* <\ echo "*/ alert(1) /*" > */</script>
   out noeol |<script>/* 
   stderr    |Warning. No rule file loaded
             |a.txt:1:38. Error! Value printed into a JavaScript comment would end it
   status 1

-- a value right behind a backslash in a string is refused
   args -5 -a
   file      |<script>a = "\<\ echo "x" >";</script>
   out noeol |<script>a = "\
   stderr    |Warning. No rule file loaded
             |a.txt:1:28. Error! Value printed right behind a backslash in a JavaScript literal
   status 1

-- a value behind the author's '<' cannot make an end tag with it
   args -5 -a
   file      |<script>a = "<<\ echo "/script>" >"; // <<\ echo "/script>" ></script>
   out       |<script>a = "<\u002Fscript>"; // < /script></script>
   stderr    |Warning. No rule file loaded

-- under -u the line ends U+2028 and U+2029 are escapes, and a byte outside UTF-8 the character its reference shows
   args -5 -a -u
   file esc  |<script>a = "<\\ echo "\xe2\x80\xa8\xe2\x80\xa9\xe9" >";</script>
   out       |<script>a = "\u2028\u2029\u00E9";</script>
   stderr    |Warning. No rule file loaded

-- in an event handler the value is escaped for its JavaScript, then for the attribute
   args -5 -a
   file      |<\ var v = "'); alert('1" ><a onclick="f('<\ v >')" onmouseover=f(<\ v >)>x</a>
   out       |<a onclick="f('\u0027); alert(\u00271')" onmouseover=f(&quot;\u0027);&#32;alert(\u00271&quot;)>x</a>
   stderr    |Warning. No rule file loaded

-- in a style, '<', quotes, backslash and line ends as CSS escapes
   args -5 -a
   file      |<style>p::after { content: "<\ echo "a</style>\"\\" >"; }</style>
   out       |<style>p::after { content: "a\3C /style>\22 \5C "; }</style>
   stderr    |Warning. No rule file loaded

-- the escapes are ones JSON reads too, so a script of data stays valid JSON
   args -5 -a
   file      |<\ var t = "Tom \"T\" </script>", n = 3 ><script type="application/ld+json">{"headline": "<\ t >", "n": <\ n >, "s": <\ t >}</script>
   out       |<script type="application/ld+json">{"headline": "Tom \u0022T\u0022 \u003C/script>", "n": 3, "s": "Tom \u0022T\u0022 \u003C/script>"}</script>
   stderr    |Warning. No rule file loaded

### a value at the start of a URL attribute's value may not choose the URL's scheme; under -x a Latin-1 document's bytes 128-255 in attribute values are numeric references
--- table
-- a printed value that makes the URL's scheme one other than http, https, mailto or tel is refused, naming it and the attribute
   args -5 -a
   file      |<\ var v = "javascript:alert(1)" ><a href="<\ v >">x</a>
   out noeol |<a href="
   stderr    |Warning. No rule file loaded
             |a.txt:1:50. Error! Unsafe URL scheme 'javascript' in attribute 'href'
   status 1

-- as browsers read it: blanks and control bytes in front, tabs and line ends inside, any case
   args -5 -a
   file esc  |<\\ var v = " \\t\x01JaVa\\tScript:x" ><a href=<\\ v >>x</a>
   out noeol |<a href=
   stderr    |Warning. No rule file loaded
             |a.txt:1:48. Error! Unsafe URL scheme 'javascript' in attribute 'href'
   status 1

-- a scheme that a value writes a part of, the author's text the rest
   args -5 -a
   file      |<\ var v = "java" ><form action="<\ v >script:x"></form>
   out noeol |<form action="javascript
   stderr    |Warning. No rule file loaded
             |a.txt:1:47. Error! Unsafe URL scheme 'javascript' in attribute 'action'
   status 1

-- a value's scheme completed by the author's ':'
   args -5 -a
   file      |<button formaction='<\ echo "data" >:text/html,x'>b</button>
   out noeol |<button formaction='data
   stderr    |Warning. No rule file loaded
             |a.txt:1:38. Error! Unsafe URL scheme 'data' in attribute 'formaction'
   status 1

-- http, https, mailto and tel, in any case
   args -5 -a
   file      |<a href="<\ echo "HTTPS://example.org/" >">a</a><a href="<\ echo "mailto:a@example.org" >">b</a><a href=<\ echo "tel:+1" >>c</a>
   out       |<a href="HTTPS://example.org/">a</a><a href="mailto:a@example.org">b</a><a href=tel:+1>c</a>
   stderr    |Warning. No rule file loaded

-- a value with no scheme: relative, protocol-relative, a fragment; a ':' behind a '/', '?' or '#'
   args -5 -a
   file      |<a href="<\ echo "menu.html" >">a</a><img src="<\ echo "//cdn.example.org/x:y.png" >"><a href="<\ echo "#a:b" >">c</a><a href="<\ echo "a/b:c" >">d</a>
   out       |<a href="menu.html">a</a><img src="//cdn.example.org/x:y.png"><a href="#a:b">c</a><a href="a/b:c">d</a>
   stderr    |Warning. No rule file loaded

-- the author's own scheme is never checked, nor what follows it
   args -5 -a
   file      |<a href="javascript:go('<\ echo "x" >')">a</a><a href="/go?to=<\ echo "javascript:x" >">b</a>
   out       |<a href="javascript:go('x')">a</a><a href="/go?to=javascript:x">b</a>
   stderr    |Warning. No rule file loaded

-- each candidate of a srcset starts a URL
   args -5 -a
   file      |<img srcset="a.png 1x, <\ echo "b.png" > 2x"><img srcset="a.png 1x, <\ echo "javascript:x" > 2x">
   out noeol |<img srcset="a.png 1x, b.png 2x"><img srcset="a.png 1x, 
   stderr    |Warning. No rule file loaded
             |a.txt:1:93. Error! Unsafe URL scheme 'javascript' in attribute 'srcset'
   status 1

-- the other URL attributes, xlink:href among them
   args -5 -a
   file      |<svg><a xlink:href="<\ echo "vbscript:x" >"></a></svg>
   out noeol |<svg><a xlink:href="
   stderr    |Warning. No rule file loaded
             |a.txt:1:43. Error! Unsafe URL scheme 'vbscript' in attribute 'xlink:href'
   status 1

-- an attribute that holds no URL takes any value
   args -5 -a
   file      |<a title="<\ echo "javascript:x" >" data-href="<\ echo "javascript:x" >">a</a>
   out       |<a title="javascript:x" data-href="javascript:x">a</a>
   stderr    |Warning. No rule file loaded

-- under -x the bytes 128-255 of attribute values, literal and printed, are numeric references, as in text
   args -x -a
   file esc  |<\\ var v = "\xe9" ><a t="caf\xe9<\\ v >" u=<\\ v >x>\xe9</a><?pi "\xe9"?>
   out esc   |<a t="caf&#233;&#233;" u=&#233;x>&#233;</a><?pi "\xe9"?>
   stderr    |Warning. No rule file loaded

-- without -a too
   args -x
   file esc  |<a t="caf\xe9" n\xe9='\xe9'>\xe9</a>
   out esc   |<a t="caf&#233;" n\xe9='&#233;'>&#233;</a>
   stderr    |Warning. No rule file loaded

-- under -u they stay where they are UTF-8
   args -x -u -a
   file esc  |<\\ var v = "\xc3\xa9\xe9" ><a t="\xc3\xa9\xe9<\\ v >"/>
   out esc   |<a t="\xc3\xa9&#233;\xc3\xa9&#233;"/>
   stderr    |Warning. No rule file loaded

-- attributes printed between attributes: an event handler is refused
   args -5 -a
   file      |<a <\ echo 'onclick="alert(1)"' >>x</a>
   out noeol |<a 
   stderr    |Warning. No rule file loaded
             |a.txt:1:6. Error! Value printed between attributes adds an event handler, whose value would run as code
   status 1

-- and so is a URL attribute whose scheme is not allowed; others are written
   args -5 -a
   file      |<a <\ echo 'title="t" href="/ok"' >>x</a><a <\ echo "href=javascript:alert(1)" >>y</a>
   out noeol |<a title="t" href="/ok">x</a><a 
   stderr    |Warning. No rule file loaded
             |a.txt:1:47. Error! Value printed between attributes gives a URL with a scheme other than http, https, mailto or tel
   status 1

-- in an iframe's srcdoc, a document of its own, the value is text there: escaped as esc does, then for the attribute
   args -5 -a
   file      |<iframe srcdoc="<p><\ echo "<script>alert(1)</script> & co" ></p>"></iframe>
   out       |<iframe srcdoc="<p>&amp;lt;script&amp;gt;alert(1)&amp;lt;/script&amp;gt; &amp;amp; co</p>"></iframe>
   stderr    |Warning. No rule file loaded

-- behind the author's own javascript: the value is escaped as in a script, '%' too, since the URL is percent-decoded before it runs
   args -5 -a
   file      |<\ var v = "');alert(1)//%27" ><a href="javascript:f('<\ v >')">x</a><a href="javascript:<\ v >">y</a>
   out       |<a href="javascript:f('\u0027);alert(1)//\u002527')">x</a><a href="javascript:&quot;\u0027);alert(1)//\u002527&quot;">y</a>
   stderr    |Warning. No rule file loaded

### a value passed into a rule lands in its context there: a tag rule's URL attribute or event handler, a text rule's script
--- file r.ryn
<lnk($u)> = <a href="$u">
<btn($x)> = <button onclick="f('$x')">
<js($v)> = [<script>var s = "$v";</script>]
--- file a.txt
<lnk(<\ echo "/ok" >)>a</a><btn(<\ echo "');alert(1)//" >)>b</button>
<js(<\ echo "\";alert(1)//</script>" >)>
<lnk(<\ echo "javascript:alert(1)" >)>c</a>
--- args
-5
-a
-r
r.ryn
a.txt
--- out a.txt.html noeol
<a href="/ok">a</a><button onclick="f('\u0027);alert(1)//')">b</button>
<script>var s = "\u0022;alert(1)//\u003C/script>";</script>

<a
--- stderr
a.txt:3:5. Error! Unsafe URL scheme 'javascript' in attribute 'href'
--- status 1

### a script's string that takes a document whose own script string takes a backslash: each level adds to the escape, none doubles it
--- file a.txt
<script>s = "<\ inryn "b.txt" >";</script>
--- file b.txt
<script>t = "<\ echo "\\" >";</script>
--- args
-5
-a
a.txt
--- out a.txt.html
<script>s = "\u003Cscript>t = \u0022\u005Cu005C\u0022;\u003C/script>\n";</script>
--- stderr
Warning. No rule file loaded
