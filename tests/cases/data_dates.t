format name = value, pattern: the date value (YYYY-MM-DD, optionally with a
time and a zone) written by the pattern into the string variable, as let
gives it; English names whatever the locale, the weekday computed.

### dates by pattern and by name
--- table
-- names of the day and the month, the day without a leading zero, the day of the year
   file      |<\format d = "2025-03-01", "%A %a %e %B %b %Y, day %j"; d>
   out       |Saturday Sat 1 March Mar 2025, day 060
   stderr    |Warning. No rule file loaded
-- a time and a zone, as RFC 3339 and as RFC 822, the second read back from the first
   file      |<\format d = "2024-02-29T23:05:09-08:00", "rfc3339"; echo d; format d = d, "rfc822"; d>
   out       |2024-02-29T23:05:09-08:00Thu, 29 Feb 2024 23:05:09 -0800
   stderr    |Warning. No rule file loaded
-- a date alone is midnight UTC; a percent sign is written %%
   file      |<\format d = "2025-12-25", "rfc822"; format e = "2025-12-25", "%H:%M:%S %z 100%%"; echo d, e>
   out       |Thu, 25 Dec 2025 00:00:00 +0000&nbsp;00:00:00 +0000 100%
   stderr    |Warning. No rule file loaded
-- UTC is Z in RFC 3339
   file      |<\format d = "2025-03-01T09:30Z", "rfc3339"; d>
   out       |2025-03-01T09:30:00Z
   stderr    |Warning. No rule file loaded
-- the value and the pattern are string expressions; the name takes the new value as let gives it
   file      |<\var d = 5, y = "2025"; format d = y + "-03-01", "%" + "d"; d>
   out       |01
   stderr    |Warning. No rule file loaded
-- dates compare as text in ISO form
   file      |<\if "2025-03-01" < "2025-10-01"; echo "earlier"; end>
   out       |earlier
   stderr    |Warning. No rule file loaded

### what format refuses
--- table
-- a day that its month does not have, at the place of the value
   file      |<\format d = "2025-02-30", "%Y">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:14. Error! Invalid date: '2025-02-30'
   status 1
-- no leap day in 1900
   file      |<\let s = "1900-02-29"; format d = s, "%Y">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:36. Error! Invalid date: '1900-02-29'
   status 1
-- a date in another form
   file      |<\format d = "1 March 2025", "%Y">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:14. Error! Invalid date: '1 March 2025'
   status 1
-- a conversion that the pattern does not know
   file      |<\format d = "2025-03-01", "%Y %q">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:36. Error! Invalid date pattern: '%Y %q'
   status 1
-- a file variable keeps its name
   file      |<\open f = "a.txt", "r"; format f = "2025-03-01", "%Y">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:56. Error! Variable 'f' already defined
   status 1
