UTF-8 documents (-u) and Latin-1 documents (-l): in HTML mode a well-formed
UTF-8 sequence in plain text is copied as it stands under -u; every other byte
of 128 to 255 becomes a reference as under -l, the default.

### every length of well-formed sequence is copied, from the lowest to the highest code point of each
--- file a.txt esc
2: \xc2\x80 \xc3\xa9 \xdf\xbf
3: \xe0\xa0\x80 \xe2\x82\xac \xed\x9f\xbf \xee\x80\x80 \xef\xbf\xbf
4: \xf0\x90\x80\x80 \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf
--- args
-u
a.txt
--- out a.txt.html esc
2: \xc2\x80 \xc3\xa9 \xdf\xbf
3: \xe0\xa0\x80 \xe2\x82\xac \xed\x9f\xbf \xee\x80\x80 \xef\xbf\xbf
4: \xf0\x90\x80\x80 \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf
--- stderr
Warning. No rule file loaded

### every ill-formed byte becomes a reference, as without -u but for 128 to 159
Lone continuation bytes; lead bytes that never begin a sequence; overlong
forms; surrogates; code points past U+10FFFF; a lead byte followed by too
few continuation bytes, by a byte that is none, by a '<' or by the line end.
A byte of 128 to 159 is the Windows-1252 character's reference.
--- file a.txt esc
lone: \x80 \xbf\xa9
never: \xc0\x80 \xc1\xbf \xf5\x80\x80\x80 \xff
overlong: \xe0\x9f\xbf \xf0\x8f\xbf\xbf
surrogate: \xed\xa0\x80 \xed\xbf\xbf
too large: \xf4\x90\x80\x80
cut: \xe2\x82x \xc3A \xc3<b>\xa9</b> \xf0\x9f\x98
end: \xe2\x82
\xac
--- args
-u
a.txt
--- out a.txt.html
lone: &#8364; &#191;&#169;
never: &#192;&#8364; &#193;&#191; &#245;&#8364;&#8364;&#8364; &#255;
overlong: &agrave;&#376;&#191; &#240;&#65533;&#191;&#191;
surrogate: &#237;&#160;&#8364; &#237;&#191;&#191;
too large: &#244;&#65533;&#8364;&#8364;
cut: &#226;&#8218;x &#195;A &#195;<b>&#169;</b> &#240;&#376;&#732;
end: &#226;&#8218;
&#172;
--- stderr
Warning. No rule file loaded

### under -u a stray byte of 128 to 159 is the reference of the Windows-1252 character a browser shows
The five that Windows-1252 leaves undefined (129, 141, 143, 144, 157) are
U+FFFD; in tags and what groups print too, under -x by number as well. A
Latin-1 document keeps the references of its bytes.
--- file a.txt esc
\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\x8c\x8d\x8e\x8f
\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9a\x9b\x9c\x9d\x9e\x9f\xa0
<p title="\x93q\x94"><\\ echo "\x85" ></p>
--- args
-u
-o
u.html
a.txt
-x
-o
x.html
a.txt
-h
-l
-o
l.html
a.txt
--- out u.html
&#8364;&#65533;&#8218;&#402;&#8222;&#8230;&#8224;&#8225;&#710;&#8240;&#352;&#8249;&#338;&#65533;&#381;&#65533;
&#65533;&#8216;&#8217;&#8220;&#8221;&#8226;&#8211;&#8212;&#732;&#8482;&#353;&#8250;&#339;&#65533;&#382;&#376;&#160;
<p title="&#8220;q&#8221;">&#8230;</p>
--- out x.html
&#8364;&#65533;&#8218;&#402;&#8222;&#8230;&#8224;&#8225;&#710;&#8240;&#352;&#8249;&#338;&#65533;&#381;&#65533;
&#65533;&#8216;&#8217;&#8220;&#8221;&#8226;&#8211;&#8212;&#732;&#8482;&#353;&#8250;&#339;&#65533;&#382;&#376;&#160;
<p title="&#8220;q&#8221;">&#8230;</p>
--- out l.html esc
&#128;&#129;&#130;&#131;&#132;&#133;&#134;&#135;&#136;&#137;&#138;&#139;&#140;&#141;&#142;&#143;
&#144;&#145;&#146;&#147;&#148;&#149;&#150;&#151;&#152;&#153;&#154;&#155;&#156;&#157;&#158;&#159;&#160;
<p title="\x93q\x94">\x85</p>
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded

### -u and -l switch for the documents and strings that follow
--- file a.txt esc
\xc3\xa9
--- args esc
a.txt
-u
-o
b.html
a.txt
-i
\xc3\xa9
c.html
-l
-o
d.html
a.txt
-i
\xc3\xa9
e.html
--- out a.txt.html
&#195;&#169;
--- out b.html esc
\xc3\xa9
--- out c.html esc
\xc3\xa9
--- out d.html
&#195;&#169;
--- out e.html
&#195;&#169;
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
a.txt:2:1. Warning. No rule file loaded

### text mode copies every byte with or without -u, and -h brings -u back
--- file a.txt esc
\xc3\xa9 \xa9 \xed\xa0\x80
--- args
-u
-t
-o
t.html
a.txt
-h
-o
h.html
a.txt
--- out t.html esc
\xc3\xa9 \xa9 \xed\xa0\x80
--- out h.html esc
\xc3\xa9 &#169; &#237;&#160;&#8364;
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded

### under -u every place of the output writes an ill-formed byte as its reference
Attribute values, comments, declarations, processing instructions, pre,
tag-rule and text-rule expansions, what directives print, inhtml, intext,
-i strings and raw text: each holds a Latin-1 byte, which becomes a
reference, and a well-formed sequence, which is kept. A sequence that comes
together from two values is one sequence. Text mode writes the bytes as
they stand.
--- file r.ryn esc
<tr> = <a title="\xe9\xc3\xa9">
<txt> = [<b title="\xe9\xc3\xa9">\xe9\xc3\xa9</b>]
<two($a,$b)> = <i title="$a$b">
--- file inc.html esc
\xe9\xc3\xa9 <x>
--- file inc.txt esc
\xe9\xc3\xa9 <
--- file a.txt esc
<p title="\xe9\xc3\xa9" data-x=\xa9>x</p><!-- \xe9\xc3\xa9 --><!D \xe9\xc3\xa9><? \xe9\xc3\xa9 ?>
<pre>\xe9\xc3\xa9</pre>
<tr>1</tr><txt><two("\xc3","\xa9")>2</two>
<\\ var s = "\xe9\xc3\xa9"; echo s, "\xe9"; s >
<\\ inhtml "inc.html"; intext "inc.txt" >
--- file c.txt esc
<p title="\xe9\xc3\xa9"><!-- \xe9 --><\\ echo "\xe9" ></p>
--- file b.txt esc
<script>\xe9\xc3\xa9</script><style>\xe9\xc3\xa9</style>
--- args esc
-r
r.ryn
-u
a.txt
-i
<b title="\xe9\xc3\xa9">\xe9\xc3\xa9</b>
i.html
-5
b.txt
-t
c.txt
--- out a.txt.html esc
<p title="&eacute;\xc3\xa9" data-x=&#169;>x</p><!-- &eacute;\xc3\xa9 --><!D &eacute;\xc3\xa9><? &eacute;\xc3\xa9 ?>
<pre>&eacute;\xc3\xa9</pre>
<a title="&eacute;\xc3\xa9">1</a><b title="&eacute;\xc3\xa9">&eacute;\xc3\xa9</b>
<i title="\xc3\xa9">2</i>
&eacute;\xc3\xa9&nbsp;&eacute;&eacute;\xc3\xa9
&eacute;\xc3\xa9 <x>
<pre>
&eacute;\xc3\xa9 &lt;

</pre>

--- out i.html esc
<b title="&eacute;\xc3\xa9">&eacute;\xc3\xa9</b>
--- out b.txt.html esc
<script>&eacute;\xc3\xa9</script><style>&eacute;\xc3\xa9</style>
--- out c.txt.html esc
<p title="\xe9\xc3\xa9"><!-- \xe9 -->\xe9

### without -u the bytes of tags, comments and what directives print stay as they are
--- file a.txt esc
<a title="\xe9\xc3\xa9">x</a><!-- \xe9\xc3\xa9 --><\\ echo "\xe9\xc3\xa9" ><pre>\xe9</pre>
--- args
a.txt
--- out a.txt.html esc
<a title="\xe9\xc3\xa9">x</a><!-- \xe9\xc3\xa9 -->\xe9\xc3\xa9<pre>\xe9</pre>
--- stderr
Warning. No rule file loaded

### a sequence that the output buffer's end cuts in two is kept whole
The buffer holds 262 144 bytes: the sequence's first byte is its last.
--- file big.html noeol repeat=262143
x
--- file big.html esc
\xc3\xa9 \xe9
--- file a.txt
<\ inhtml "big.html" >
--- args
-u
a.txt
--- out a.txt.html noeol repeat=262143
x
--- out a.txt.html esc
\xc3\xa9 &eacute;

--- stderr
Warning. No rule file loaded

### the mode of the document decides for included documents and rule expansions
The rule file is loaded before -u; its text rule's expansion follows the
mode of the document that calls it, and so does an included document.
--- file r.ryn esc
<cafe> = [caf\xc3\xa9]
--- file inc.txt esc
cr\xc3\xa8me
--- file a.txt
<cafe> <\ inryn "inc.txt" >
--- args
-r
r.ryn
-u
-o
u.html
a.txt
-l
-o
l.html
a.txt
--- out u.html esc
caf\xc3\xa9
 cr\xc3\xa8me

--- out l.html
caf&#195;&#169;
 cr&#195;&#168;me

--- status 0

### columns in messages still count bytes
--- file a.txt esc
\xc3\xa9\xe2\x82\xac<\\ nope >
--- args
-u
a.txt
--- out a.txt.html esc noeol
\xc3\xa9\xe2\x82\xac
--- stderr
Warning. No rule file loaded
a.txt:1:13. Error! 'nope' is not a valid function or variable
--- status 1

### a byte-order mark is copied under -u and in text mode, and warned of under Latin-1
Included documents are documents too; a rule file's mark is skipped. An -i
string is the caller's own text, not a saved file: its mark is no warning.
--- file r.ryn esc
\xef\xbb\xbf<cafe> = [caf\xc3\xa9]
--- file inc.txt esc
\xef\xbb\xbfinc
--- file a.txt esc
\xef\xbb\xbf<cafe> <\\ inryn "inc.txt" >
--- args esc
-r
r.ryn
-o
l.html
a.txt
-i
\xef\xbb\xbfs
s.html
-u
-o
u.html
a.txt
-t
-l
-o
t.html
a.txt
--- out l.html
&#239;&#187;&#191;caf&#195;&#169;
 &#239;&#187;&#191;inc

--- out s.html
&#239;&#187;&#191;s
--- out u.html esc
\xef\xbb\xbfcaf\xc3\xa9
 \xef\xbb\xbfinc

--- out t.html esc
\xef\xbb\xbfcaf\xc3\xa9
 \xef\xbb\xbfinc

--- stderr
a.txt:1:1. Warning. UTF-8 byte order mark in a Latin-1 document (see -u)
inc.txt:1:1. Warning. UTF-8 byte order mark in a Latin-1 document (see -u)
