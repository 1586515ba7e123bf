XML documents (-x): every element ends with its end tag or "/>", names
compare exactly and run on over '-', ':', '.' and '_', CDATA sections are
copied whole, bytes 128-255 become numeric references, echo separates with a
blank, and what a document leaves open is reported at its end. -h and -t end
the mode.

### an RSS channel: link is an element, CDATA is copied whole, references are numeric
--- file feed.txt esc
<?xml version="1.0" encoding="iso-8859-1"?>
<rss version="2.0" xmlns:atom="http://www.w3.org/2005/Atom"><channel>
<title>Caf\xe9 &amp; cr\xe8me \xa3</title>
<link>https://example.org/</link>
<atom:link href="https://example.org/feed.xml" rel="self" type="application/rss+xml"/>
<description><![CDATA[ a < b > c <\\ echo 1 > ]]
<box> </x> ]]></description>
<item><title><\\ echo "a", 1, "b" ></title><my.el_x-y n="1"/></item>
</channel></rss>
--- args
-x
feed.txt
--- out feed.txt.html
<?xml version="1.0" encoding="iso-8859-1"?>
<rss version="2.0" xmlns:atom="http://www.w3.org/2005/Atom"><channel>
<title>Caf&#233; &amp; cr&#232;me &#163;</title>
<link>https://example.org/</link>
<atom:link href="https://example.org/feed.xml" rel="self" type="application/rss+xml"/>
<description><![CDATA[ a < b > c <\ echo 1 > ]]
<box> </x> ]]></description>
<item><title>a 1 b</title><my.el_x-y n="1"/></item>
</channel></rss>
--- stderr
Warning. No rule file loaded

### an Atom feed: empty elements closed by "/>", rules and UTF-8 as in HTML mode
--- file r.ryn
<post($id)> = [<entry><id>$id</id>]
<self> = <link rel="self" href="https://example.org/"/>
--- file feed.txt esc
<feed xmlns="http://www.w3.org/2005/Atom"><title>Journal \xc3\xa9t\xc3\xa9</title><self>
<post(a1)><br/><hr></hr><img src="x"></img></entry>
</feed>
--- args
-u
-x
-r
r.ryn
feed.txt
--- out feed.txt.html esc
<feed xmlns="http://www.w3.org/2005/Atom"><title>Journal \xc3\xa9t\xc3\xa9</title><link rel="self" href="https://example.org/"/>
<entry><id>a1</id>
<br/><hr></hr><img src="x"></img></entry>
</feed>

### under -u the bytes outside UTF-8 sequences become numeric references wherever they stand
--- file a.txt esc
<a t="caf\xe9 \xc3\xa9">caf\xe9 \xc3\xa9</a><!-- \xe8 --><\\ echo "\xe0" >
--- args
-u
-x
a.txt
--- out a.txt.html esc
<a t="caf&#233; \xc3\xa9">caf&#233; \xc3\xa9</a><!-- &#232; -->&#224;
--- stderr
Warning. No rule file loaded

### tags are checked as in HTML mode, with nothing void, nothing omitted and no pre
--- table
-- names compare exactly
   args -x
   file      |<feed><Title>T</title></feed>
   out noeol |<feed><Title>T</
   stderr    |Warning. No rule file loaded
             |a.txt:1:22. Error! End tag </title> does not match its begin tag <Title>
   status 1
-- an omitted end tag is a mismatch, and -5 changes nothing
   args -5 -x
   file      |<ul><li>a<li>b</ul>
   out noeol |<ul><li>a<li>b</
   stderr    |Warning. No rule file loaded
             |a.txt:1:19. Error! End tag </ul> does not match its begin tag <li>
   status 1
-- the classic void elements are pushed
   args -x
   file      |<item><link>https://example.org/</item>
   out noeol |<item><link>https://example.org/</
   stderr    |Warning. No rule file loaded
             |a.txt:1:39. Error! End tag </item> does not match its begin tag <link>
   status 1
-- pre holds markup like any element
   args -x
   file      |<pre><b></pre>
   out noeol |<pre><b></
   stderr    |Warning. No rule file loaded
             |a.txt:1:14. Error! End tag </pre> does not match its begin tag <b>
   status 1
-- script is no raw text under -5 -x
   args -5 -x
   file      |<script>if (a <b>) x;</script>
   out noeol |<script>if (a <b>) x;</
   stderr    |Warning. No rule file loaded
             |a.txt:1:30. Error! End tag </script> does not match its begin tag <b>
   status 1
-- a backslash shields no quote in an attribute value
   args -x
   file      |<a t="x\">y</a>
   out       |<a t="x\">y</a>
   stderr    |Warning. No rule file loaded
-- a CDATA section left open is fatal at the end of the text
   args -x
   file      |<a><![CDATA[ x ]]
   out noeol |<a><![CDATA[ x ]]
             |
   stderr    |Warning. No rule file loaded
             |a.txt:2:1. Error! EOF inside a CDATA section
   status 1
-- without -x a CDATA section is a declaration that ends at its first '>'
   file      |<a><![CDATA[ > <b> ]]></a>
   out noeol |<a><![CDATA[ > <b> ]]></
   stderr    |Warning. No rule file loaded
             |a.txt:1:26. Error! End tag </a> does not match its begin tag <b>
   status 1

### a skipped section passes over a CDATA section whole
--- table
-- under -x the group inside the CDATA section is text
   args -x
   file      |<\ if 0 ><![CDATA[ > <\ end > ]]><\ end >ok
   out       |ok
   stderr    |Warning. No rule file loaded
-- without -x the declaration ends at its first '>' and the group ends the section
   file      |<\ if 0 ><![CDATA[ > <\ end > ]]><\ end >ok
   out noeol | ]]>
   stderr    |Warning. No rule file loaded
             |a.txt:1:40. Error! 'end' without 'if' or 'while'
   status 1

### what an XML document leaves open is reported at its end and closed; -h and -t end the mode
--- file feed.txt
<feed><entry>
--- file page.txt esc
<p>caf\xe9 <\\ echo 1, 2 >
--- file notes.txt esc
<b>caf\xe9</b>
--- args
-x
feed.txt
-h
page.txt
-x
-t
notes.txt
--- out feed.txt.html
<feed><entry>
--- out page.txt.html
<p>caf&eacute; 1&nbsp;2
--- out notes.txt.html esc
<b>caf\xe9
--- stderr
Warning. No rule file loaded
feed.txt:2:1. Warning. Tag <entry> is never closed
feed.txt:2:1. Warning. Tag <feed> is never closed
feed.txt:1:1. Warning. No rule file loaded
page.txt:1:1. Warning. No rule file loaded

### a printed value is written as XML can hold it: a byte XML does not allow is an error naming it, bytes 128-255 of a Latin-1 document are numeric references
--- table
-- a control byte in a value printed in text
   args -x
   file esc  |<a><\\ echo "x\x1b[2J" ></a>
   out noeol |<a>
   stderr    |Warning. No rule file loaded
             |a.txt:1:21. Error! Byte 0x1b is not allowed in XML
   status 1
-- a control byte in a value printed into an attribute
   args -x -a
   file esc  |<a t="<\\ echo "a\x01" >"/>
   out noeol |<a t="
   stderr    |Warning. No rule file loaded
             |a.txt:1:21. Error! Byte 0x01 is not allowed in XML
   status 1
-- tab, line feed and carriage return are allowed, and integers hold no byte to check
   args -x
   file esc  |<a><\\ echo "a\tb\rc\n", -1 ></a>
   out esc   |<a>a\tb\rc\n -1</a>
   stderr    |Warning. No rule file loaded
-- under -u the two characters U+FFFE and U+FFFF are not allowed either
   args -x -u
   file esc  |<a><\\ echo "\xef\xbf\xbf" ></a>
   out noeol |<a>
   stderr    |Warning. No rule file loaded
             |a.txt:1:19. Error! Character U+FFFF is not allowed in XML
   status 1
-- without -u a printed byte 128-255 is a numeric reference, as in the text around it
   args -x
   file esc  |<a>\xe9<\\ echo "caf\xe9" ></a>
   out       |<a>&#233;caf&#233;</a>
   stderr    |Warning. No rule file loaded
-- under -u it stays where it is UTF-8
   args -x -u
   file esc  |<a><\\ echo "caf\xc3\xa9 \xe9" ></a>
   out esc   |<a>caf\xc3\xa9 &#233;</a>
   stderr    |Warning. No rule file loaded
-- without -x the bytes go out as they are printed
   file esc  |<a><\\ echo "x\x1b\xe9" ></a>
   out esc   |<a>x\x1b\xe9</a>
   stderr    |Warning. No rule file loaded
