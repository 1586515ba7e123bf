Inline text rules (-n): a text rule's expansion writes no line end after its
last line; the line ends inside its body stay.

### a one-line expansion stands inline
--- file r.txt
<ln($u, $t)> = [<a href="$u">$t</a>]
<hi> = [Hi]
<empty> = []
--- file a.txt
see <ln(x, y)>.
<hi class="x">, a<empty>b
--- args
-n
-r
r.txt
a.txt
--- out a.txt.html
see <a href="x">y</a>.
Hi class="x", ab

### a three-line expansion keeps its inner line ends
--- file r.txt
<three> = [a
 b
c]
--- file a.txt
x<three>y
--- args
-n
-r
r.txt
a.txt
--- out a.txt.html
xa
 b
cy

### a body that ends with a line end keeps that one
--- file r.txt
<nl> = [x
]
--- file a.txt
<nl>.
--- args
-n
-r
r.txt
a.txt
--- out a.txt.html
x
.

### nested text rules stand inline at every level
--- file r.txt
<inner> = [I]
<outer> = [(<inner>)]
<last> = [<inner>]
--- file a.txt
<outer>[<last>]
--- args
-n
-r
r.txt
a.txt
--- out a.txt.html
(I)[I]

### a text rule inside a tag rule's content
--- file r.txt
<box> = <div class="box">
<ln($u, $t)> = [<a href="$u">$t</a>]
--- file a.txt
<box><ln(a, b)></box>
--- args
-n
-r
r.txt
a.txt
--- out a.txt.html
<div class="box"><a href="a">b</a></div>

### -n acts on the documents and strings after it
--- file r.txt
<hi> = [Hi]
--- file a.txt
<hi>!
--- file b.txt
<hi>!
--- args
-r
r.txt
a.txt
-n
b.txt
-i
<hi>!
c.html
--- out a.txt.html
Hi
!
--- out b.txt.html
Hi!
--- out c.html
Hi!

### messages inside an inline expansion keep their positions
--- file r.txt
<bad> = [a
b</x>]
--- file a.txt
one
<bad>
--- args
-n
-r
r.txt
a.txt
--- out a.txt.html noeol
one
a
b</
--- stderr
a.txt:3:5. Warning. '</x>' without matching '<x>'
a.txt:3:5. Error! End tag </x> does not match its begin tag <>
--- status 1
