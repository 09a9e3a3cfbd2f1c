#!/usr/bin/env python3
"""Writes the icon drawings (SVG) of the menu, drawer and form fields.

One shared frame (a rounded blue square or a plain glyph) and a white or blue
glyph per icon, so that all icons read as one family. Run scripts/icons after.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

TILE = """<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="{a}"/><stop offset="1" stop-color="{b}"/></linearGradient></defs>
<rect x="16" y="16" width="224" height="224" rx="64" fill="url(#g)"/>
<g fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round" stroke-linejoin="round">{glyph}</g>
</svg>
"""

PLAIN = """<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
<g fill="none" stroke="#1e88e5" stroke-width="18" stroke-linecap="round" stroke-linejoin="round">{glyph}</g>
</svg>
"""

BLUE = ("#64b5f6", "#1565c0")
TEAL = ("#4dd0e1", "#0277bd")
INDIGO = ("#7986cb", "#283593")
SKY = ("#81d4fa", "#0288d1")

GLYPHS = {
    # menu
    "history_ujian": (BLUE, '<rect x="74" y="60" width="108" height="140" rx="14"/><path d="M100 100h56M100 128h56M100 156h32"/><circle cx="172" cy="176" r="26" fill="#1565c0"/><path d="M172 164v13l9 7"/>'),
    "galeri": (TEAL, '<rect x="58" y="72" width="140" height="112" rx="16"/><circle cx="100" cy="108" r="13"/><path d="M62 172l44-42 30 28 22-20 38 34"/>'),
    "promo": (INDIGO, '<path d="M66 120l58-58h62v62l-58 58z"/><circle cx="160" cy="96" r="10"/><path d="M104 148l36-36"/>'),
    "uji": (BLUE, '<rect x="58" y="70" width="140" height="126" rx="16"/><path d="M58 108h140M96 56v28M160 56v28"/><path d="M98 148l20 20 40-40"/>'),
    "online_class": (SKY, '<rect x="52" y="72" width="152" height="100" rx="14"/><path d="M110 100v44l36-22z" fill="#ffffff"/><path d="M92 200h72"/>'),
    "call_center": (TEAL, '<path d="M72 140v-16a56 56 0 0 1 112 0v16"/><rect x="60" y="132" width="30" height="46" rx="12" fill="#ffffff"/><rect x="166" y="132" width="30" height="46" rx="12" fill="#ffffff"/><path d="M180 178c0 22-20 30-44 30"/>'),
    "controls": (INDIGO, '<path d="M72 88h112M72 128h112M72 168h112"/><circle cx="108" cy="88" r="14" fill="#3949ab"/><circle cx="156" cy="128" r="14" fill="#3949ab"/><circle cx="120" cy="168" r="14" fill="#3949ab"/>'),
    # drawer
    "side_riwayat_ujian": (BLUE, '<circle cx="128" cy="128" r="62"/><path d="M128 92v38l24 16"/>'),
    "side_riwayat_pembelian": (TEAL, '<path d="M64 80h20l18 88h76l16-64H96"/><circle cx="112" cy="190" r="10"/><circle cx="168" cy="190" r="10"/>'),
    "side_profile": (INDIGO, '<circle cx="128" cy="100" r="32"/><path d="M70 194c6-34 30-52 58-52s52 18 58 52"/>'),
    "side_notifikasi": (SKY, '<path d="M84 170v-52a44 44 0 0 1 88 0v52l14 14H70z"/><path d="M114 198a16 16 0 0 0 28 0"/>'),
}

PLAIN_GLYPHS = {
    "icon-ujian": '<rect x="60" y="40" width="136" height="176" rx="20"/><path d="M92 92h72M92 128h72M92 164h40"/>',
    "kalender": '<rect x="40" y="56" width="176" height="160" rx="22"/><path d="M40 104h176M88 36v40M168 36v40"/>',
    "jam": '<circle cx="128" cy="128" r="88"/><path d="M128 80v52l32 20"/>',
    "icon-email": '<rect x="40" y="64" width="176" height="128" rx="20"/><path d="M48 78l80 62 80-62"/>',
    "icon-lock": '<rect x="56" y="112" width="144" height="104" rx="20"/><path d="M88 112V88a40 40 0 0 1 80 0v24"/><path d="M128 150v28"/>',
    "icon-person": '<circle cx="128" cy="92" r="40"/><path d="M52 214c8-44 40-66 76-66s68 22 76 66"/>',
    "icon-telepon": '<rect x="76" y="36" width="104" height="184" rx="22"/><path d="M112 190h32"/>',
}

for name, (colours, glyph) in GLYPHS.items():
    with open(os.path.join(HERE, "img", name + ".svg"), "w") as f:
        f.write(TILE.format(a=colours[0], b=colours[1], glyph=glyph))
for name, glyph in PLAIN_GLYPHS.items():
    with open(os.path.join(HERE, "img", name + ".svg"), "w") as f:
        f.write(PLAIN.format(glyph=glyph))

PICTURES = {
    # the promotion badge of a schedule card
    "img/promo3": """<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
<path d="M128.0 12.0 L152.8 35.3 L186.0 27.5 L195.9 60.1 L228.5 70.0 L220.7 103.2 L244.0 128.0 L220.7 152.8 L228.5 186.0 L195.9 195.9 L186.0 228.5 L152.8 220.7 L128.0 244.0 L103.2 220.7 L70.0 228.5 L60.1 195.9 L27.5 186.0 L35.3 152.8 L12.0 128.0 L35.3 103.2 L27.5 70.0 L60.1 60.1 L70.0 27.5 L103.2 35.3 Z" fill="#ff7043"/>
<text x="128" y="141" text-anchor="middle" font-family="DejaVu Sans, sans-serif" font-size="36" font-weight="bold" fill="#ffffff">PROMO</text>
</svg>""",
    # promotion card backgrounds: paid, free
    "img/promo1": """<svg xmlns="http://www.w3.org/2000/svg" width="1035" height="300" viewBox="0 0 345 100">
<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#e3f2fd"/></linearGradient></defs>
<rect width="345" height="100" rx="10" fill="url(#g)" stroke="#bbdefb"/>
<circle cx="320" cy="10" r="42" fill="#90caf9" fill-opacity="0.35"/><circle cx="290" cy="96" r="26" fill="#64b5f6" fill-opacity="0.25"/>
</svg>""",
    "img/promo2": """<svg xmlns="http://www.w3.org/2000/svg" width="1035" height="300" viewBox="0 0 345 100">
<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#e8f5e9"/></linearGradient></defs>
<rect width="345" height="100" rx="10" fill="url(#g)" stroke="#c8e6c9"/>
<circle cx="320" cy="10" r="42" fill="#a5d6a7" fill-opacity="0.4"/><circle cx="290" cy="96" r="26" fill="#81c784" fill-opacity="0.3"/>
<text x="300" y="30" text-anchor="middle" font-family="DejaVu Sans, sans-serif" font-size="11" font-weight="bold" fill="#2e7d32">GRATIS</text>
</svg>""",
    # background of a month card in the calendar carousel
    "img/k1": """<svg xmlns="http://www.w3.org/2000/svg" width="400" height="240" viewBox="0 0 400 240">
<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#64b5f6"/><stop offset="1" stop-color="#1565c0"/></linearGradient></defs>
<rect width="400" height="240" rx="28" fill="url(#g)"/>
<circle cx="340" cy="200" r="90" fill="#ffffff" fill-opacity="0.10"/>
<circle cx="60" cy="230" r="60" fill="#ffffff" fill-opacity="0.08"/>
<g fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="8" stroke-linecap="round">
<rect x="150" y="110" width="100" height="90" rx="14"/><path d="M150 138h100M178 98v22M222 98v22"/></g>
</svg>""",
    # camera switch-on sheet
    "img/aktifkamera": """<svg xmlns="http://www.w3.org/2000/svg" width="512" height="384" viewBox="0 0 512 384">
<circle cx="256" cy="192" r="170" fill="#e3f2fd"/>
<rect x="136" y="120" width="240" height="160" rx="30" fill="#1e88e5"/>
<rect x="200" y="96" width="112" height="40" rx="14" fill="#1e88e5"/>
<circle cx="256" cy="200" r="54" fill="#ffffff"/><circle cx="256" cy="200" r="32" fill="#1565c0"/>
<circle cx="340" cy="150" r="10" fill="#ef5350"/>
</svg>""",
    # the enrolment success picture
    "image/bayar": """<svg xmlns="http://www.w3.org/2000/svg" width="512" height="384" viewBox="0 0 512 384">
<circle cx="256" cy="192" r="170" fill="#e8f5e9"/>
<rect x="146" y="96" width="220" height="200" rx="22" fill="#ffffff" stroke="#43a047" stroke-width="10"/>
<path d="M186 140h140M186 176h100" stroke="#a5d6a7" stroke-width="12" stroke-linecap="round"/>
<circle cx="330" cy="268" r="54" fill="#43a047"/>
<path d="M304 268l18 18 32-36" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>
</svg>""",
}
for name, svg in PICTURES.items():
    os.makedirs(os.path.join(HERE, os.path.dirname(name)), exist_ok=True)
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(svg)
