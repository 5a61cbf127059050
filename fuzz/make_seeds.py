#!/usr/bin/env python3
"""Writes the seed corpora of the machine targets (fuzz/corpus/<target>/):
short event scripts of the frames and exchanges the tests use, and the
.log and .bin files of the tests behind the set-up bytes their targets
read first. The .cfg seeds of the file readers are files the programs
saved and are kept as they are. Run from anywhere; existing seeds of these names are replaced.

An event script (see FuzzSupport.h): set-up bytes, then events:
0x00..0xBF the next (b % 64) + 1 bytes arrive, 0xC0..0xEF a running timer
fires, 0xF0..0xFF an event of the target's own."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def bytes_event(data):
    """Events that deliver `data`, 64 bytes at most each."""
    out = bytearray()
    for i in range(0, len(data), 64):
        chunk = data[i:i + 64]
        out.append(len(chunk) - 1)
        out += chunk
    return bytes(out)


def v9_frame(command, trailer, payload=None):
    f = bytearray(64)
    f[0] = 0x02
    f[1] = command
    for i, b in (payload or {}).items():
        f[i] = b
    f[62] = sum(f[:62]) & 0xFF
    f[63] = trailer
    return bytes(f)


def axis_setup(columns, rows, first, step, row_first, row_step):
    """Counts and axes as FillCountsAndAxes reads them."""
    def axis(start, st):
        return (start & 0xFFFFFFFF).to_bytes(4, 'little') + (st & 0xFFFF).to_bytes(2, 'little') \
            + bytes([0xFF]) + bytes(4)
    return bytes([columns & 0xFF, rows & 0xFF]) + axis(first, step) + axis(row_first, row_step)


def write(target, name, data):
    folder = os.path.join(HERE, 'corpus', target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data)


def v9_link():
    afr = axis_setup(25, 30, 500, 500, 100, -3)
    reply = v9_frame(0x0A, 0xF9, {2: 5, 3: 1, 4: ord('V'), 5: ord('9'), 6: ord('E'), 20: 0x02,
                                  56: 1, 57: 2, 58: 3, 59: 4, 60: 5, 61: 6})
    live = v9_frame(0x08, 0xC9, {2: 0x1F, 3: 0x40, 4: 40, 13: 147, 14: 132, 61: 0x80})
    poll = bytes([0xC0])  # the poll timer (the first running one)
    write('v9_link', 'link-then-live', bytes([0x03]) + afr + poll + bytes_event(reply) + poll
          + bytes_event(live) + poll + bytes_event(live[:10]) + bytes_event(live[10:]))
    write('v9_link', 'far-apart-breakpoints', bytes([0x03]) + extreme_axes() + poll + bytes_event(reply)
          + poll + bytes_event(live))
    write('v9_link', 'bad-checksum', bytes([0x43]) + afr + poll + bytes_event(reply[:62] + b'\x00\xF9')
          + bytes_event(reply))
    write('v9_link', 'garbage-between-frames', bytes([0x01]) + afr + poll
          + bytes_event(b'\x55\x02\x99' + reply + b'\x13\x37') + poll + bytes_event(live))
    write('v9_link', 'sealed-frames', bytes([0x07]) + afr + poll + b'\xF4' + reply[2:62] + poll
          + b'\xF5' + live[2:62] + b'\xF0\xC1\xC0\xF1\xF2\xC0\xF3\xC0')


def v9_pagetransfer():
    tick = bytes([0xC0])   # the first running timer: the start timer
    answer = bytes([0xF1])  # the ECU stand-in answers
    write('v9_pagetransfer', 'read-one-page', bytes([0x01, 3]) + tick + answer * 3)
    write('v9_pagetransfer', 'write-one-page', bytes([0x00, 3]) + tick + answer * 34)
    write('v9_pagetransfer', 'read-all-pages', bytes([0x03, 0]) + (tick + answer * 3) * 18)
    write('v9_pagetransfer', 'write-all-pages', bytes([0x02, 0]) + (tick + answer * 34) * 18)
    write('v9_pagetransfer', 'write-error', bytes([0x00, 5]) + tick + bytes([0xF7, 29]) + answer * 34)
    write('v9_pagetransfer', 'time-out', bytes([0x01, 0]) + tick + bytes([0xC1, 0xC2, 0xC0]))
    write('v9_pagetransfer', 'cancel', bytes([0x00, 1]) + tick + answer * 4 + bytes([0xF0]))
    write('v9_pagetransfer', 'stray-block', bytes([0x01, 2]) + tick
          + bytes_event(v9_frame(0x07, 0xB9, {2: 2, 3: 30})))


def v9_ecuinfo():
    reply = v9_frame(0x0A, 0xF9, {2: 55, 3: 1, 4: ord('A'), 5: ord('b'), 6: ord('7'), 56: 2, 57: 10, 58: 0})
    write('v9_ecuinfo', 'reply', bytes([0x00, 0]) + b'\xC0' + bytes_event(reply) + b'\xC0')
    write('v9_ecuinfo', 'sealed-reply-then-close', bytes([0x00, 4]) + b'\xC0\xF1' + reply[2:62] + b'\xF0')
    write('v9_ecuinfo', 'no-port', bytes([0x02, 255]) + b'\xC0' * 4)
    write('v9_ecuinfo', 'no-link', bytes([0x01, 0]) + bytes_event(reply))


def mini_words(words):
    return b''.join((w & 0xFFFF).to_bytes(2, 'little') for w in words)


def mini_link():
    tables = b''.join(axis_setup(25, 30, 500, 500, 100, -3) for _ in range(8))
    frame = [0x5178, 3000, 2000, 4000, 9000, 250, 10130, 1310, 10100, 1500, 300, 400, 9000, 0,
             350, 8000, 2000, 1000, 3000, 2000, 1000, 5, 1470, (1 << 15) | (3 << 8), 0, 4500,
             1320, 0, 0, 0, 2, 17]
    flags = 0x01
    poll = b'\xC0'
    write('mini_link', 'live-frame', bytes([flags, 10, 0]) + tables + poll + bytes_event(mini_words(frame))
          + poll + bytes_event(mini_words(frame)[:7]) + bytes_event(mini_words(frame)[7:]))
    write('mini_link', 'bad-marker', bytes([flags | 0x02, 0, 0]) + tables + poll
          + bytes_event(mini_words([0x5179] + frame[1:])))
    write('mini_link', 'far-apart-breakpoints', bytes([flags, 0, 0]) + extreme_axes() * 8 + poll
          + bytes_event(mini_words(frame)))
    write('mini_link', 'sealed-frame-and-loss', bytes([flags | 0x04, 0xFF, 0x9A]) + tables + poll + b'\xF2'
          + mini_words(frame[1:]) + b'\xC1\xF0\xC0\xC0\xF1')


def extreme_axes():
    """Counts and axes whose neighbours lie far apart (a breakpoint at the
    top of the 32-bit range)."""
    def axis(start, step, at, value):
        return (start & 0xFFFFFFFF).to_bytes(4, 'little') + (step & 0xFFFF).to_bytes(2, 'little') \
            + bytes([at]) + (value & 0xFFFFFFFF).to_bytes(4, 'little')
    return bytes([25, 30]) + axis(1000, 0, 1, 0x7FFFFFFF) + axis(-100, 0, 1, -0x80000000)


def mini_identity():
    packet = bytearray(64)
    packet[0] = 0x07
    packet[1] = 5
    packet[2:13] = b'QTE00000042'
    packet[13] = 88
    packet[14] = 0x55
    packet[15] = 0xAA
    write('mini_identity', 'answer', bytes([0x00, 0, 0]) + b'\xC0' + bytes_event(bytes(packet)))
    write('mini_identity', 'answer-in-pieces', bytes([0x00, 1, 3]) + b'\xC0\xC0\xC0\xC0'
          + bytes_event(bytes(packet[:5])) + bytes_event(bytes(packet[5:])) + b'\xF0\xC0\xF2' + bytes(packet[1:14])
          + bytes(packet[16:]))
    write('mini_identity', 'wrong-answer-then-stop', bytes([0x01, 0, 0]) + b'\xC0'
          + bytes_event(bytes([0x08]) + bytes(packet[1:])) + b'\xF1\xC0')


def mini_pageexchange():
    tick = b'\xC0'
    # The words, then the quiet time (the only timer left) takes them.
    write('mini_pageexchange', 'read', bytes([0x01, 2]) + tick + b'\xF0\xC0')
    write('mini_pageexchange', 'read-short', bytes([0x01, 9]) + tick + bytes_event(mini_words(range(100))) + b'\xC0')
    write('mini_pageexchange', 'read-one-byte-more', bytes([0x01, 2]) + tick + b'\xF0\x00\x78')
    # 'N', the first-reply timer sends the page, the read-back timer asks
    # for it back, the ECU returns it and the quiet time judges it.
    write('mini_pageexchange', 'write', bytes([0x00, 2]) + tick + b'\xF2\xC1\xC1\xF1\xC0')
    write('mini_pageexchange', 'write-given-words', bytes([0x02, 23]) + tick + b'\xF2\xC1\xC1\xF1\xC0')
    write('mini_pageexchange', 'page-full', bytes([0x00, 7]) + tick + b'\xF3\xC1')
    write('mini_pageexchange', 'verify-fails', bytes([0x00, 1]) + tick + b'\xF2\xC1\xC1\xF0\xC0')


def log_lines(records, channels, first=1):
    """Record lines: record k holds first + k, first + k + 1, ...; odd
    channels negative."""
    out = b''
    for k in range(records):
        values = [(first + k + c) * (-1 if c % 2 else 1) for c in range(channels)]
        out += '\t'.join(str(v) for v in values).encode() + b'\r\n'
    return out


def log_setup(mode=0, extra=0):
    """The bytes that choose the generated record lines before the text."""
    return bytes([mode]) + extra.to_bytes(2, 'little')


def one_in(data, n):
    """Whether the targets' OneIn(data, n) holds: one input in n makes the
    costly checks (and may take the longest texts)."""
    h = 2166136261
    for b in data:
        h = ((h ^ b) * 16777619) & 0xFFFFFFFF
    return (h ^ (h >> 16)) % n == 0


def costly(make, extra, step):
    """make(extra) for the first extra, extra + step, ... that is one of the
    targets' costly share (the same extra % step)."""
    while not one_in(make(extra), 64):
        extra += step
    return make(extra)


def v9_logfile():
    write('v9_logfile', 'three-records.log', log_setup() + b'3\t2\r\n' + log_lines(3, 19))
    write('v9_logfile', 'extremes.log', log_setup() + b'2\t5\r\n'
          + b'\t'.join([b'-2147483648', b'2147483647'] * 9 + [b'0']) + b'\r\n' + log_lines(1, 19, -40))
    write('v9_logfile', 'short-and-broken.log', log_setup() + b'9\t7\n' + log_lines(1, 19)
          + b'12\tx3\t\t4\r\n' + b'\n' + b'no tab here\r\n' + log_lines(2, 19, 100)[:-2])
    write('v9_logfile', 'empty-store.log', log_setup() + b'0\t0\r\n')
    write('v9_logfile', 'a-few-hundred.log', log_setup(0x61, 300) + log_lines(2, 19))
    write('v9_logfile', 'at-capacity.log', costly(lambda e: log_setup(0x8F, e) + log_lines(3, 19), 4, 9))


def mini_log_setup(mode=0, extra=0, channels=13, capacity=3, step=0):
    """The record text reader's channels and capacity, the store's time
    step, then the generated record lines."""
    return bytes([channels - 2, capacity - 1, step]) + log_setup(mode, extra)


def mini_logfile():
    write('mini_logfile', 'three-records.log', mini_log_setup() + b'3.00\t0.05\r\n' + log_lines(3, 15))
    write('mini_logfile', 'step-and-partial-line.log', mini_log_setup(channels=4, capacity=2, step=5)
          + b'120.00\t1.00\r\n' + log_lines(2, 15) + b'1\t2\t3\r\n' + log_lines(1, 15, 7))
    write('mini_logfile', 'unreadable-step.log', mini_log_setup(step=2) + b'2.00\tfast\r\n' + log_lines(2, 15))
    write('mini_logfile', 'huge-step.log', mini_log_setup() + b'1\t1e300\r\n' + log_lines(1, 15))
    write('mini_logfile', 'a-few-hundred.log', mini_log_setup(0x61, 200) + log_lines(2, 15))
    write('mini_logfile', 'at-capacity.log', costly(lambda e: mini_log_setup(0x8F, e) + log_lines(3, 15), 4, 9))


def fw_record(n, seed=7):
    return bytes((n * seed + i) & 0xFF for i in range(64)).hex().upper().encode()


def fw_setup(mode=0, limit=0, extra=0):
    """How the text is read and the generated lines after it (FirmwareLines)."""
    return bytes([mode, limit]) + extra.to_bytes(2, 'little')


V9_HEADER = b'3000AAAABBBBCCCCDDDD001200340056' b'3FFF'


def v9_firmware():
    head = V9_HEADER + fw_record(0) + b'\r\n' + b'\r\n'.join(fw_record(n) for n in range(1, 4)) + b'\r\n'
    write('v9_firmware', 'header-and-records.bin', fw_setup() + head)
    # 4 records of the text and 4774 generated ones: every record an update sends.
    write('v9_firmware', 'whole-image.bin', costly(lambda e: fw_setup(0x87, 0, e) + head, 4, 16))
    write('v9_firmware', 'past-the-rows.bin', costly(lambda e: fw_setup(0xC7, 0, e) + head, 12, 16))
    write('v9_firmware', 'empty-lines-after.bin', costly(lambda e: fw_setup(0x97, 0, e) + head, 10, 16))
    write('v9_firmware', 'header-over-two-lines.bin', fw_setup() + b'3000AAAABBBBCCCCDDDD' b'0012003400561234\n'
          + b'3FFF' + b'0' * 32 + fw_record(0) + b'\n' + fw_record(1)[:77] + b'\n')
    write('v9_firmware', 'broken-record.bin', costly(lambda e: fw_setup(0x87, 0, e) + V9_HEADER + b'\n' + fw_record(1)[:20] + b'G1\n', 2, 16))
    write('v9_firmware', 'over-the-limit.bin', fw_setup(0x20, 20) + head)


def mini_firmware():
    lines = b'\n'.join(fw_record(n, 13).lower() for n in range(4)) + b'\n'
    write('mini_firmware', 'records.bin', fw_setup() + lines)
    write('mini_firmware', 'whole-image.bin', costly(lambda e: fw_setup(0x87, 0, e) + lines, 4, 16))
    write('mini_firmware', 'past-the-rows.bin', costly(lambda e: fw_setup(0xC7, 0, e) + lines, 12, 16))
    write('mini_firmware', 'gap-and-odd-digit.bin', fw_setup(0x40, 0, 9) + fw_record(0) + b'\r\n\r\n' + b'abc\r\n')
    write('mini_firmware', 'broken-record.bin', fw_setup() + lines + b'-1' + fw_record(5)[2:] + b'\n')
    write('mini_firmware', 'over-the-limit.bin', fw_setup(0x20, 40) + lines)
# --- The bootloader, flash datalog and all-pages machines.

def word(w):
    return (w & 0xFFFF).to_bytes(2, 'little')


def bootloader(target, ack, noise):
    """Seeds of a firmware update: set-up (records, port), then the poll
    timer opens the port and identifies, the bootloader answers (F3), the
    user confirms (F1), the erase timer erases (C0), erase started (F4) and
    done (F5), then one record per poll tick (C0) and acknowledgement (F5)."""
    start = b'\xC0\xF3\xF1\xC0\xF4\xF5'
    write(target, 'update-three-records', bytes([3, 1]) + start + b'\xC0\xF5' * 3)
    write(target, 'record-time-out', bytes([3, 1]) + start + b'\xC0\xF5\xC0\xC0')
    write(target, 'search-ports', bytes([2, 5]) + b'\xC0' * 5 + b'\xF3\xF1\xC0\xF4\xF5' + b'\xC0\xF5' * 2)
    write(target, 'port-goes-and-comes', bytes([2, 0x83]) + b'\xF2\xC0\xC0\xF2' + b'\xC0' * 3 + b'\xF3\xF1')
    write(target, 'cancel-mid-update', bytes([4, 1]) + start + b'\xC0\xF5\xC0\xF0\xC0')
    write(target, 'more-records-than-the-file', bytes([70, 1]) + b'\xC0\xF3\xF1\xF1')
    write(target, 'acknowledgements-as-bytes', bytes([2, 1]) + start + b'\xC0' + bytes_event(noise + ack)
          + b'\xC0' + bytes_event(ack[:20]) + bytes_event(ack[20:]))
    write(target, 'other-replies', bytes([2, 1]) + b'\xC0\xF6\x05\xF3\xF6\x0A\xF1\xC0\xF6\x0C\xF5\xC0\xF5\xC0\xF5')


def mini_reply(kind):
    r = bytearray(64)
    r[0] = 0x07
    r[1] = kind
    r[14] = 0x55
    r[15] = 0xAA
    return bytes(r)


def datalog_memory(target, start_bytes, next_record):
    """Header (F1 with its word and settings), then per record the record
    timer and the record (F2); `next_record` is the event of the record
    timer."""
    def header(records_plus_one, settings):
        return b'\xF1' + word(records_plus_one) + word(settings)
    rec = next_record + b'\xF2'
    write(target, 'read-twelve-records', start_bytes + b'\xC0' + header(13, 0x0302) + rec * 12 + next_record)
    write(target, 'read-time-out', start_bytes + b'\xC0' + header(13, 0x0302) + rec * 3 + next_record + b'\xC0')
    write(target, 'no-data', start_bytes + b'\xC0' + header(10, 0))
    write(target, 'settings-outside-the-lists', start_bytes + b'\xC0' + header(11, 0x0907) + rec * 10 + next_record)
    write(target, 'record-out-of-turn', start_bytes + b'\xC0' + header(12, 0) + next_record + b'\xF3' + word(1)
          + rec * 11 + next_record)
    write(target, 'cancel', start_bytes + b'\xC0' + header(30, 0) + rec * 3 + b'\xF0')
    record0 = word(0x5198) + word(0) + bytes(30) + word(0xAABB)
    write(target, 'records-as-bytes', start_bytes + b'\xC0' + header(11, 0) + next_record
          + bytes_event(b'\x13\x37' + record0) + next_record + b'\xF2' + next_record)


def v9_datalogmemory():
    # Read with room for 12 records (10 + 2): the response timer is the
    # first running one, the record timer the second.
    datalog_memory('v9_datalogmemory', bytes([0x01, 2, 0]), b'\xC1')
    write('v9_datalogmemory', 'read-cut-to-room', bytes([0x01, 0, 0]) + b'\xC0\xF1' + word(21) + word(0)
          + b'\xC1\xF2' * 10 + b'\xC1')
    write('v9_datalogmemory', 'erase', bytes([0x00, 0, 0x23]) + b'\xC0\xF4\xF5')
    write('v9_datalogmemory', 'erase-silent', bytes([0x00, 0, 0x23]) + b'\xC0\xF4\xC0')
    write('v9_datalogmemory', 'no-port', bytes([0x03, 0, 0]) + b'\xC0\xC0')


def mini_flashdatalog():
    # The record timer is the only one running when a record is due.
    datalog_memory('mini_flashdatalog', bytes([0x01, 0]), b'\xC0')
    write('mini_flashdatalog', 'erase', bytes([0x00, 0, 0x23]) + b'\xC0\xF4\xF5')
    write('mini_flashdatalog', 'erase-silent', bytes([0x00, 0x23]) + b'\xC0\xF4\xC0')
    write('mini_flashdatalog', 'no-port', bytes([0x03, 0]) + b'\xC0')


def mini_allpages():
    commit = bytes([0x63, 0x5A, 0xA5, 0xBA])
    # A page sent: 'N' (F2), the first-reply timer sends the words, the
    # read-back timer asks for them back, the stand-in returns them (F4)
    # and the quiet time (then the only timer) judges them. A page read:
    # the start tick, the stand-in's words (F1), the quiet time.
    send = b'\xC0\xF2\xC1\xC1\xF4\xC0'
    read = b'\xC0\xF1\xC0'
    write('mini_allpages', 'read-one-page', bytes([0x01, 2, 5]) + commit + read)
    write('mini_allpages', 'read-page-without-layout', bytes([0x01, 23, 5]) + commit + read)
    write('mini_allpages', 'send-one-page', bytes([0x00, 2, 5]) + commit + send)
    write('mini_allpages', 'send-page-without-code', bytes([0x00, 40, 5]) + commit + send)
    write('mini_allpages', 'read-all-pages', bytes([0x03, 0, 5]) + commit + read * 16)
    write('mini_allpages', 'read-all-one-byte-more', bytes([0x03, 0, 5]) + commit + read + b'\xC0\xF1\x00\x78')
    write('mini_allpages', 'send-all-pages', bytes([0x0A, 0, 5]) + commit + send * 16)
    write('mini_allpages', 'send-all-without-page-23', bytes([0x02, 0, 5]) + commit + send * 15)
    write('mini_allpages', 'verify-fails',
          bytes([0x02, 0, 5]) + commit + send * 2 + b'\xC0\xF2\xC1\xC1\xF5\x10\x00\xC0')
    write('mini_allpages', 'page-full', bytes([0x0A, 0, 5]) + commit + send + b'\xC0\xF3\xC1')
    write('mini_allpages', 'short-answer-then-silence', bytes([0x03, 0, 5]) + commit + read * 3
          + b'\xC0\xF6\x64\xC0')
    write('mini_allpages', 'cancel', bytes([0x03, 0, 5]) + commit + read + b'\xC0\xF0')
    write('mini_allpages', 'no-port', bytes([0x07, 0, 5]) + commit + b'\xC0')


if __name__ == '__main__':
    v9_link()
    v9_pagetransfer()
    v9_ecuinfo()
    mini_link()
    mini_identity()
    mini_pageexchange()
    v9_logfile()
    mini_logfile()
    v9_firmware()
    mini_firmware()
    bootloader('v9_bootloader', v9_frame(0x0A, 0xF5), b'\x02\x02\x55')
    bootloader('mini_bootloader', mini_reply(10), b'\x07\x01\x07')
    v9_datalogmemory()
    mini_flashdatalog()
    mini_allpages()
