# Prints the template of the Database Management/Passwords dialog: its grid of
# 176 controls is regular, so it is generated rather than typed.
#   python3 tools/grids/database_management_177.py > resources/quorvane/dialogs/177.dlg
import sys
AREAS = ["Activ", "Adv", "DTG", "Fund", "O/A", "Adults", "MBCs", "POCs", "Scouts"]
FIELDS = ["SSN", "DOB", "Drivers License", "Special Needs", "Medical Other", "Personal Remarks"]
ROWS = 11
PASSWORD, AREA, FIELD = 3201, 3220, 3320
AREA_CAPTION, MOS_CAPTION, FIELD_CAPTION = 3400, 3409, 3410
AREA_W, FIELD_W, PITCH = 26, 36, 14
area_group_x = 112
area_x0 = area_group_x + 6
field_group_x = area_group_x + 9 * AREA_W + 12 + 6
field_x0 = field_group_x + 6
W = field_group_x + 6 * FIELD_W + 12 + 7
top = 62
row_y0 = top + 32
group_h = row_y0 + ROWS * PITCH + 2 - top
out = []
p = out.append
p("# The administrator's profiles (CDatabaseManagementDlg): for the administrator (*)")
p("# and profiles 1 to 10 a password, the areas it may update and the protected")
p("# fields it may see. The note is set when the dialog opens. The grid is")
p("# generated: row r has password %d+r, area boxes %d+9r+a, field boxes %d+6r+f." % (PASSWORD, AREA, FIELD))
p('DIALOG 177 "Database Management/Passwords"')
p("SIZE %d %d" % (W, top + group_h + 26 + 14 + 7))
p('LTEXT 3070 "" 7 7 %d 48 SS_NOPREFIX' % (W - 14))
p('GROUPBOX IDC_STATIC "Allow database updates" %d %d %d %d' % (area_group_x, top, 9 * AREA_W + 12, group_h))
p('GROUPBOX IDC_STATIC "Allow access to protected fields" %d %d %d %d' % (field_group_x, top, 6 * FIELD_W + 12, group_h))
p('LTEXT IDC_STATIC "Data Access Password" 22 %d 86 8' % (row_y0 - 12))
p('CTEXT %d "MOS" %d %d %d 8 SS_NOTIFY' % (MOS_CAPTION, area_x0 + 4 * AREA_W, row_y0 - 22, AREA_W))
for a, text in enumerate(AREAS):
    p('CTEXT %d "%s" %d %d %d 8 SS_NOTIFY' % (AREA_CAPTION + a, text, area_x0 + a * AREA_W, row_y0 - 12, AREA_W))
for f, text in enumerate(FIELDS):
    p('CTEXT %d "%s" %d %d %d 16 SS_NOTIFY' % (FIELD_CAPTION + f, text, field_x0 + f * FIELD_W, row_y0 - 20, FIELD_W))
for r in range(ROWS):
    y = row_y0 + r * PITCH
    p('RTEXT IDC_STATIC "%s" 7 %d 12 8' % ("*" if r == 0 else str(r), y + 2))
    p('EDITTEXT %d "" 22 %d 86 12 ES_AUTOHSCROLL ES_PASSWORD WS_GROUP WS_TABSTOP' % (PASSWORD + r, y))
    for a in range(9):
        p('AUTOCHECKBOX %d "" %d %d 10 10 WS_TABSTOP' % (AREA + 9 * r + a, area_x0 + a * AREA_W + (AREA_W - 10) // 2, y + 1))
    for f in range(6):
        extra = " WS_DISABLED" if r == 0 else ""
        p('AUTOCHECKBOX %d "" %d %d 10 10 WS_TABSTOP%s' % (FIELD + 6 * r + f, field_x0 + f * FIELD_W + (FIELD_W - 10) // 2, y + 1, extra))
bottom = top + group_h
p('LTEXT IDC_STATIC "* Database Administrator" 7 %d 100 8' % (bottom + 4))
p('GROUPBOX IDC_STATIC "Family Data Links" 7 %d 150 26' % (bottom + 16))
p('AUTORADIOBUTTON 3390 "Active" 15 %d 50 10 WS_GROUP WS_TABSTOP' % (bottom + 28))
p('AUTORADIOBUTTON 3391 "Disabled" 75 %d 60 10' % (bottom + 28))
by = bottom + 26
x = W - 7 - (55 + 6 + 55 + 6 + 98 + 6 + 55 + 6 + 55)
for id_, text, w in [("IDOK", "OK", 55), ("IDCANCEL", "Close", 55), ("1607", "Data Encryption Password", 98),
                     ("3392", "&Print...", 55), ("16000", "Help", 55)]:
    kind = "DEFPUSHBUTTON" if id_ == "IDOK" else "PUSHBUTTON"
    group = " WS_GROUP" if id_ == "IDOK" else ""
    p('%s %s "%s" %d %d %d 14%s' % (kind, id_, text, x, by, w, group))
    x += w + 6
p("END")
sys.stdout.write("\n".join(out) + "\n")
